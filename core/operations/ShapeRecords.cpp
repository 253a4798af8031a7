#include "operations/ShapeRecords.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "arc/ArcGenerator.hpp"
#include "autotrax/writer/PcbText.hpp"
#include "autotrax/writer/ViaPadRecords.hpp"
#include "parallel/OrderedBlocks.hpp"
#include "shapes/CoilBlocks.hpp"

namespace kelvane {

namespace {

constexpr std::int64_t kRingBlockPoints = 4096;

struct alignas(kCacheLine) RecordBlock {
  std::string text;
  std::vector<Extended> lengths;  // of a coil's tracks, in their order
  std::exception_ptr error;       // the text holds the records before it
};

// The blocks made by make(index, block), which may throw, on the workers
// where the shape has many steps, each emitted and handed to take(block) in
// order before its error goes on.
template <typename Make, typename Take>
void EmitBlocks(std::int64_t blockCount, std::int64_t steps, unsigned threads, const Make& make, const ByteSink& emit,
                const Take& take) {
  const auto makeBlock = [&make](std::int64_t index, RecordBlock& block) {
    block.text.clear();
    block.lengths.clear();
    block.error = nullptr;
    try {
      make(index, block);
    } catch (...) {
      block.error = std::current_exception();
    }
  };
  MakeBlocksInOrderOn<RecordBlock>(steps >= kParallelMinimumSteps ? threads : 1, blockCount, makeBlock,
                                   [&](const RecordBlock& block) {
                                     emit(block.text);
                                     take(block);
                                     if (block.error) std::rethrow_exception(block.error);
                                   });
}

}  // namespace

Extended GenerateCoilRecords(const CoilLayout& layout, const CoilParameters& coil, std::string_view lineBreak,
                             const ByteSink& emit, unsigned threads) {
  const CoilBlocks blocks = BlocksOf(layout);
  const auto make = [&](std::int64_t index, RecordBlock& block) {
    PcbTextWriter tracks(block.text, lineBreak);
    ArcParameters layer;
    layer.width = coil.width;
    GenerateCoilBlock(
        blocks, index,
        [&](const MilPoint& next, const MilPoint& previous, std::int32_t on) {
          layer.layer = on;
          const TrackSegment track = MakeTrack(next, previous, layer);
          tracks.Track(track);
          block.lengths.push_back(LengthOf(track));
        },
        [&](const MilPoint& at) { AppendViaRecord(block.text, ViaAt(RoundedPoint(at), coil.via), lineBreak); });
  };
  Extended length = 0;
  EmitBlocks(blocks.Count(), blocks.Steps(), threads, make, emit, [&length](const RecordBlock& block) {
    for (const Extended track : block.lengths) length += track;
  });
  return length;
}

void GenerateRingRecords(const ArcParameters& arc, const RingItems& items, std::string_view lineBreak,
                         const ByteSink& emit, unsigned threads) {
  // The start point and the step as GenerateChords forms them, before any record.
  const MilPoint start = PointOnCircle(arc, arc.startAngle);
  if (arc.points < 0) return;
  const Extended step = StepOf(arc);
  const std::int64_t points = EndsWhereItStarts(arc) ? arc.points : std::int64_t{arc.points} + 1;
  const auto make = [&](std::int64_t index, RecordBlock& block) {
    const std::int64_t first = index * kRingBlockPoints;
    for (std::int64_t i = first; i < std::min(first + kRingBlockPoints, points); ++i) {
      const BoardPoint centre = RoundedPoint(i == 0 ? start : PointOnCircle(arc, AngleOfStep(arc, step, i)));
      if (items.vias) AppendViaRecord(block.text, ViaAt(centre, *items.vias), lineBreak);
      else AppendPadRecord(block.text, PadAt(centre, *items.pads, arc.layer, i + 1), lineBreak);
    }
  };
  EmitBlocks((points + kRingBlockPoints - 1) / kRingBlockPoints, points, threads, make, emit,
             [](const RecordBlock&) {});
}

}  // namespace kelvane

#include "autotrax/writer/ParallelPcbText.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "arc/ArcGenerator.hpp"
#include "autotrax/writer/PcbText.hpp"
#include "numbers/FloatingPointError.hpp"
#include "parallel/OrderedBlocks.hpp"

namespace kelvane {

namespace {

// Large enough that handing a block over costs little beside making it,
// small enough that the ring of them stays a few megabytes.
constexpr std::int64_t kBlockTracks = 4096;

struct alignas(kCacheLine) TrackBlock {
  std::string text;
  GenerationSummary summary;
  std::exception_ptr error;  // the text holds the lines before it
};

// What every block is made from; the start point and the step are formed
// once, before any block, as GenerateChords forms them.
struct ArcJob {
  const ArcParameters& arc;
  std::string_view lineBreak;
  MilPoint start;
  Extended step;
};

// The tracks of steps first to last, each block from the point of the step
// before its first, computed afresh: the same arithmetic gives the same bits.
void MakeBlock(const ArcJob& job, std::int64_t index, TrackBlock& block) {
  block.text.clear();
  block.summary = {};
  block.error = nullptr;
  const std::int64_t first = index * kBlockTracks;
  const std::int64_t last = std::min<std::int64_t>(first + kBlockTracks - 1, job.arc.points);
  try {
    const MilPoint previous =
        first == 0 ? job.start : PointOnCircle(job.arc, AngleOfStep(job.arc, job.step, first - 1));
    PcbTextWriter pcb(block.text, job.lineBreak);
    GenerateChordRange(job.arc, job.step, first, last, previous, [&](const MilPoint& next, const MilPoint& from) {
      const TrackSegment track = MakeTrack(next, from, job.arc);
      block.summary.Count(first + block.summary.tracks, track);
      pcb.Track(track);
    });
  } catch (...) {
    block.error = std::current_exception();
  }
}

// The opening or the closing line of a whole text; records alone have neither.
std::string FrameLine(PcbTextParts parts, std::string_view line, std::string_view lineBreak) {
  if (parts != PcbTextParts::Whole) return {};
  return std::string(line).append(lineBreak);
}

}  // namespace

GenerationSummary GeneratePcbTextInParallel(const ArcParameters& arc, std::string_view lineBreak, const ByteSink& emit,
                                            PcbTextParts parts, unsigned threads) {
  const std::int64_t tracks = static_cast<std::int64_t>(arc.points) + 1;
  if (threads <= 1 || tracks < kParallelMinimumTracks) return GeneratePcbText(arc, lineBreak, emit, parts);

  const std::string opening = FrameLine(parts, kPcbOpeningLine, lineBreak);
  ArcJob job{arc, lineBreak, {}, 0};
  try {
    job.start = PointOnCircle(arc, arc.startAngle);
    job.step = StepOf(arc);
  } catch (const FloatingPointError&) {
    emit(opening);
    throw;
  }
  const std::int64_t blockCount = (tracks + kBlockTracks - 1) / kBlockTracks;
  bool opened = false;
  GenerationSummary summary;
  const bool made = MakeBlocksInOrder<TrackBlock>(
      blockCount, BlockWorkerCount(threads, blockCount),
      [&job](std::int64_t index, TrackBlock& block) { MakeBlock(job, index, block); },
      [&](const TrackBlock& block) {
        if (!opened) emit(opening);
        opened = true;
        emit(block.text);
        if (block.error) std::rethrow_exception(block.error);
        summary.tracks += block.summary.tracks;
        summary.zeroLengthTracks += block.summary.zeroLengthTracks;
      });
  if (!made) return GeneratePcbText(arc, lineBreak, emit, parts);
  emit(FrameLine(parts, kPcbClosingLine, lineBreak));
  return summary;
}

}  // namespace kelvane

#include "autotrax/ParallelPcbText.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "arc/ArcGenerator.hpp"
#include "autotrax/OrderedBlocks.hpp"
#include "autotrax/PcbText.hpp"
#include "numbers/FloatingPointError.hpp"

namespace kelvane {

namespace {

// Large enough that handing a block over costs little beside making it,
// small enough that the ring of them stays a few megabytes.
constexpr std::int64_t kBlockTracks = 4096;
constexpr std::size_t kSlotsPerWorker = 2;

// Each block on cache lines of its own: the workers fill neighbouring blocks
// at once, and blocks packed together made each worker's writes throw the
// others' lines out of their caches.
constexpr std::size_t kCacheLine = 64;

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

// The worker threads, stopped and joined however the consumer leaves.
class BlockWorkers {
 public:
  BlockWorkers(const ArcJob& job, OrderedBlocks<TrackBlock>& blocks, unsigned count) : blocks_(blocks) {
    for (unsigned k = 0; k < count; ++k) {
      try {
        threads_.emplace_back([&job, &blocks] { Work(job, blocks); });
      } catch (const std::exception&) {
        break;  // the system has no more threads or memory to give: go on with those started
      }
    }
  }
  ~BlockWorkers() {
    blocks_.Stop();
    for (std::thread& thread : threads_) thread.join();
  }
  BlockWorkers(const BlockWorkers&) = delete;
  BlockWorkers& operator=(const BlockWorkers&) = delete;

  bool Started() const { return !threads_.empty(); }

 private:
  static void Work(const ArcJob& job, OrderedBlocks<TrackBlock>& blocks) {
    while (const auto claim = blocks.ClaimNext()) {
      MakeBlock(job, claim->index, claim->block);
      blocks.Fill(claim->index);
    }
  }

  OrderedBlocks<TrackBlock>& blocks_;
  std::vector<std::thread> threads_;
};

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
  // Workers beyond the processors would make nothing faster, yet each holds
  // its stack and its slots of the ring.
  const unsigned processors = std::max(1U, std::thread::hardware_concurrency());
  const auto workerCount = static_cast<unsigned>(std::min<std::int64_t>(std::min(threads, processors), blockCount));
  OrderedBlocks<TrackBlock> blocks(blockCount, kSlotsPerWorker * workerCount);
  BlockWorkers workers(job, blocks, workerCount);
  if (!workers.Started()) return GeneratePcbText(arc, lineBreak, emit, parts);

  emit(opening);
  GenerationSummary summary;
  for (std::int64_t index = 0; index < blockCount; ++index) {
    const TrackBlock& block = blocks.Take(index);
    emit(block.text);
    if (block.error) std::rethrow_exception(block.error);
    summary.tracks += block.summary.tracks;
    summary.zeroLengthTracks += block.summary.zeroLengthTracks;
    blocks.Release(index);
  }
  emit(FrameLine(parts, kPcbClosingLine, lineBreak));
  return summary;
}

}  // namespace kelvane

#include "geometry/ViaFence.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "geometry/CopperGap.hpp"
#include "geometry/TrackPath.hpp"
#include "numbers/ExtendedArithmetic.hpp"
#include "parallel/SharedBlocks.hpp"

namespace kelvane {

namespace {

std::string Mils(Extended value) {
  const Extended whole = std::ceil(value);
  return std::to_string(static_cast<long long>(whole));
}

std::string PointText(const MilPoint& at) {
  return std::to_string(static_cast<long long>(std::llround(at.x))) + ":" +
         std::to_string(static_cast<long long>(std::llround(at.y)));
}

// The copper within the clearance of a via at `via`, other than the run's.
std::optional<BoardItem> CopperTooNear(const Board& board, const BoardIndex& index, const Via& via,
                                       const std::vector<std::uint32_t>& runTracks, Extended clearance) {
  const CopperStroke disc{{via.x, via.y}, {}, {}, static_cast<double>(via.diameter)};
  MilBox box;
  const Extended reach = static_cast<Extended>(via.diameter) / 2 + clearance;
  box.Include(MilPointOf({via.x, via.y}), reach, reach);
  std::optional<BoardItem> found;
  index.AnyNear(box, [&](std::uint32_t place) {
    const BoardItem item = index.PaintOrder()[place];
    if (!SharesCopper(board, item, kEveryCopperLayer)) return false;
    if (item.kind == BoardItem::Track && std::ranges::binary_search(runTracks, item.index)) return false;
    if (!(GapTo(board, item, disc) < clearance)) return false;
    found = item;
    return true;
  });
  return found;
}

// The clearances of this many vias are checked on a thread at a time: a
// thread costs about as much to start as a few hundred take.
constexpr std::size_t kViasPerPart = 4096;

Via Rounded(const MilPoint& at, const FenceValues& values) {
  return {RoundToInt64(at.x), RoundToInt64(at.y), RoundToInt64(values.diameter), RoundToInt64(values.drill)};
}

}  // namespace

FenceOnBoard LayFenceOnBoard(const Board& board, const BoardIndex& index, const FenceValues& values) {
  std::optional<TrackPath> run = TrackPathThrough(board, index, values.along, kAlongTolerance);
  if (!run) throw FenceRefused(FenceRefused::Cause::NoTrack, "no copper track is at " + PointText(values.along));
  const Extended least = run->widest / 2 + std::round(values.diameter) / 2 + values.clearance;
  if (values.spacing.offset < least) {
    throw FenceRefused(
        FenceRefused::Cause::OffsetTooSmall,
        "puts the vias within the clearance of the track they follow: at least " + Mils(least) + " mil is needed");
  }
  std::ranges::sort(run->tracks);
  FenceOnBoard fence;
  fence.closed = run->closed;
  fence.runTracks = static_cast<std::size_t>(std::ranges::count_if(run->tracks, [&](std::uint32_t track) {
    const BoardTrack& t = board.tracks[track];
    return t.x1 != t.x2 || t.y1 != t.y2;
  }));
  const std::vector<FencePoint> points = LayFence(run->points, run->closed, values.spacing, values.threads);
  std::vector<Via> vias(points.size());
  std::vector<std::optional<BoardItem>> tooNear(points.size());
  const std::size_t parts = PartCount(points.size(), kViasPerPart);
  DoSharedBlocks(parts > 1 ? values.threads : 1, parts, [&](std::size_t part) {
    const auto [first, end] = ItemsOf(part, points.size(), kViasPerPart);
    for (std::size_t k = first; k < end; ++k) {
      vias[k] = Rounded(points[k].at, values);
      tooNear[k] = CopperTooNear(board, index, vias[k], run->tracks, values.clearance);
    }
  });
  for (std::size_t k = 0; k < vias.size(); ++k) {
    if (const std::optional<BoardItem>& near = tooNear[k]) {
      fence.leftOut.push_back({{vias[k].x, vias[k].y}, near->kind, LayerOfRecord(board, *near)});
    } else {
      fence.vias.push_back(vias[k]);
    }
  }
  return fence;
}

}  // namespace kelvane

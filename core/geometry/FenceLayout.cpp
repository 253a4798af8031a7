#include "geometry/FenceLayout.hpp"

#include <cmath>

#include "geometry/OffsetPath.hpp"
#include "parallel/SharedBlocks.hpp"

namespace kelvane {

namespace {

// A path of fewer points is laid on the calling thread alone.
constexpr std::size_t kPathForTwoThreads = 1024;

// Lengths along the side's path of its vias.
std::vector<Extended> Stations(Extended length, bool closed, const FenceSpacing& spacing) {
  std::vector<Extended> stations;
  if (closed) {
    const auto count = static_cast<std::int64_t>(std::ceil(length / spacing.pitch - 1e-9L));
    for (std::int64_t k = 0; k < count; ++k) stations.push_back(length * k / count);
    return stations;
  }
  const Extended room = length - 2 * spacing.offset;
  if (room < 0) return stations;
  const auto count = static_cast<std::int64_t>(std::floor(room / spacing.pitch + 1e-9L)) + 1;
  const Extended first = spacing.offset + (room - spacing.pitch * (count - 1)) / 2;
  for (std::int64_t k = 0; k < count; ++k) stations.push_back(first + spacing.pitch * k);
  return stations;
}

std::vector<FencePoint> LaySide(std::span<const MilPoint> path, bool closed, const FenceSpacing& spacing, bool left) {
  const std::vector<MilPoint> side =
      OffsetPath(path, left ? spacing.offset : -spacing.offset, closed, kOffsetTolerance);
  if (side.empty()) return {};
  const std::vector<Extended> along = LengthsAlong(side);
  std::vector<FencePoint> points;
  for (const MilPoint& at : PointsAlong(side, along, Stations(along.back(), closed, spacing))) {
    points.push_back({at, left});
  }
  return points;
}

// The path there and back, whose left side goes round both ends.
std::vector<MilPoint> ThereAndBack(std::span<const MilPoint> path) {
  std::vector<MilPoint> loop(path.begin(), path.end());
  loop.insert(loop.end(), path.rbegin() + 1, path.rend());
  return loop;
}

}  // namespace

std::vector<FencePoint> LayFence(std::span<const MilPoint> path, bool closed, const FenceSpacing& spacing,
                                 unsigned threads) {
  if (!(spacing.pitch > 0) || path.size() < 2) return {};
  if (spacing.wrap && !closed) return LaySide(ThereAndBack(path), true, spacing, true);
  std::vector<bool> lefts;
  if (spacing.side != FenceSide::Right) lefts.push_back(true);
  if (spacing.side != FenceSide::Left) lefts.push_back(false);
  // The two sides of a long path, one on each of two threads.
  std::vector<std::vector<FencePoint>> sides(lefts.size());
  DoSharedBlocks(path.size() >= kPathForTwoThreads ? threads : 1, sides.size(),
                 [&](std::size_t k) { sides[k] = LaySide(path, closed, spacing, lefts[k]); });
  std::vector<FencePoint> points;
  for (const std::vector<FencePoint>& side : sides) points.insert(points.end(), side.begin(), side.end());
  return points;
}

}  // namespace kelvane

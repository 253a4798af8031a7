#include "geometry/FenceLayout.hpp"

#include <cmath>

#include "geometry/OffsetPath.hpp"

namespace kelvane {

namespace {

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

void LaySide(std::span<const MilPoint> path, bool closed, const FenceSpacing& spacing, bool left,
             std::vector<FencePoint>& into) {
  const std::vector<MilPoint> side =
      OffsetPath(path, left ? spacing.offset : -spacing.offset, closed, kOffsetTolerance);
  if (side.empty()) return;
  const std::vector<Extended> along = LengthsAlong(side);
  for (const Extended station : Stations(along.back(), closed, spacing)) {
    into.push_back({PointAlong(side, along, station), left});
  }
}

// The path there and back, whose left side goes round both ends.
std::vector<MilPoint> ThereAndBack(std::span<const MilPoint> path) {
  std::vector<MilPoint> loop(path.begin(), path.end());
  loop.insert(loop.end(), path.rbegin() + 1, path.rend());
  return loop;
}

}  // namespace

std::vector<FencePoint> LayFence(std::span<const MilPoint> path, bool closed, const FenceSpacing& spacing) {
  std::vector<FencePoint> points;
  if (!(spacing.pitch > 0) || path.size() < 2) return points;
  if (spacing.wrap && !closed) {
    LaySide(ThereAndBack(path), true, spacing, true, points);
    return points;
  }
  if (spacing.side != FenceSide::Right) LaySide(path, closed, spacing, true, points);
  if (spacing.side != FenceSide::Left) LaySide(path, closed, spacing, false, points);
  return points;
}

}  // namespace kelvane

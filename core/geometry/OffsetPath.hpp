#pragma once

// The path that runs beside a polyline at a given distance from its centre
// line, as a fence of vias along a track follows it.

#include <span>
#include <vector>

#include "pcb/Point.hpp"

namespace kelvane {

// The path `offset` to the left of the polyline (to its right where the
// offset is below 0), seen going from its first point: round about the
// outside of each bend, its chords within `tolerance` of that circle, and
// cut where the offset lines meet inside one, a piece that a tight bend
// leaves no room for left out. A closed polyline, its last point its first,
// gives a closed path.
std::vector<MilPoint> OffsetPath(std::span<const MilPoint> points, Extended offset, bool closed, Extended tolerance);

// The lengths along a path from its first point to each of its points.
std::vector<Extended> LengthsAlong(std::span<const MilPoint> path);

// The points at each of the `lengths` along the path, whose lengths `along`
// gives; the lengths ascending, so that the path is walked once for them all.
std::vector<MilPoint> PointsAlong(std::span<const MilPoint> path, std::span<const Extended> along,
                                  std::span<const Extended> lengths);

}  // namespace kelvane

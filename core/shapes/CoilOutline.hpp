#pragma once

// The spiral a coil's layers follow: a circle whose radius grows by the
// pitch each turn, or a polygon whose every side lies one pitch outside the
// same side of the turn before. A polygon's side stands where the circle
// would be at the side's own normal, so that both outlines grow alike; its
// corners are sharp or rounded by a circular arc tangent to both sides.
//
// Angles are degrees clockwise from straight up, as the arc's, and never
// wrapped: a point's angle tells how far round the spiral it is.

#include <cstdint>

#include "numbers/Extended.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

enum class CoilOutline { Circle, Square, Rectangle, Hexagon, Octagon };

// 0 for the circle.
int SidesOf(CoilOutline outline);

// What every turn of a coil follows.
struct SpiralShape {
  CoilOutline outline = CoilOutline::Circle;
  MilPoint centre;
  Extended turnedBy = 0;    // the first side's normal, the coil's start angle
  Extended radius = 0;      // of the first turn, to its sides
  Extended halfHeight = 0;  // a rectangle's, to its sides across the normal at turnedBy
  Extended pitch = 0;
  Extended rounding = 0;          // the corners' radius, 0 for sharp ones
  std::int32_t cornerChords = 1;  // of each rounded corner
};

// One layer's run along the spiral: from the angle `start` for `turns`,
// `fromInside` turns out from the first turn at its start, and outward or
// inward from there, always clockwise.
struct SpiralRun {
  Extended start = 0;
  Extended turns = 0;
  Extended fromInside = 0;
  bool outward = true;

  Extended End() const { return start + turns * 360; }
  // How many turns out from the first the spiral is at `angle`.
  Extended TurnsOutAt(Extended angle) const {
    const Extended turned = (angle - start) / 360;
    return outward ? fromInside + turned : fromInside - turned;
  }
};

// A polygon's corners: corner c joins side c to side c + 1, side 0 having
// its normal at turnedBy. A sharp corner is one point, a rounded one its
// arc's cornerChords + 1 points from where side c leaves off.
std::int32_t PointsPerCorner(const SpiralShape& shape);
MilPoint CornerPoint(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner, std::int32_t point);

// What a corner's points are worked out from, once for all of them: a
// sharp corner's point, or a rounded one's centre and first normal.
struct CornerFrame {
  MilPoint centre;
  Extended firstNormal = 0;
};
CornerFrame FrameOf(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner);
MilPoint CornerPoint(const SpiralShape& shape, const CornerFrame& frame, std::int32_t point);

// A rounded corner's arc, from its first point through its middle to its last.
struct RoundedCorner {
  MilPoint start, middle, end;
};
RoundedCorner RoundedCornerOf(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner);

// The first of a polygon's corners whose last point lies beyond `angle`:
// every corner before it lies wholly at or before it.
std::int64_t CornerAfter(const SpiralShape& shape, const SpiralRun& run, Extended angle);

// The angle of a corner's point as seen from the centre.
Extended CornerPointAngle(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner, std::int32_t point);

// The number of a corner's first point beyond `angle`, or at it where
// `atToo`; PointsPerCorner where there is none. Its points' angles grow
// along it.
std::int32_t FirstCornerPointFrom(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner, Extended angle,
                                  bool atToo);

// The angle of a point as seen from the centre, unwrapped to lie within half
// a turn of `near`.
Extended AngleOf(const SpiralShape& shape, const MilPoint& point, Extended near);

// Where the ray from the centre at `angle` meets the run: on the circle, on
// a side, or on a rounded corner's arc.
MilPoint PointOnRay(const SpiralShape& shape, const SpiralRun& run, Extended angle);

}  // namespace kelvane

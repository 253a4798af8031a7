#include "arc/ArcGenerator.hpp"

#include <numbers>

namespace kelvane {

namespace {
// Doubling is exact, so this is the extended value nearest to 2 pi.
constexpr Extended kTwoPi = 2 * std::numbers::pi_v<Extended>;
}  // namespace

MilPoint PointOnCircle(const ArcParameters& arc, Extended angleDegrees) {
  const Extended radians = CheckedMultiply(CheckedDivide(angleDegrees, 360), kTwoPi);
  Extended sine = 0;
  Extended cosine = 0;
  CheckedSinCos(radians, sine, cosine);
  return {CheckedAdd(arc.centreX, CheckedMultiply(arc.radius, sine)),
          CheckedAdd(arc.centreY, CheckedMultiply(arc.radius, cosine))};
}

BoardPoint RoundedPoint(const MilPoint& point) { return {RoundToInt64(point.x), RoundToInt64(point.y)}; }

TrackSegment MakeTrack(const MilPoint& next, const MilPoint& previous, const ArcParameters& arc) {
  const BoardPoint end = RoundedPoint(next);
  const BoardPoint start = RoundedPoint(previous);
  TrackSegment track;
  track.x1 = end.x;
  track.y1 = end.y;
  track.x2 = start.x;
  track.y2 = start.y;
  track.width = arc.width;
  track.layer = arc.layer;
  return track;
}

}  // namespace kelvane

#include "shapes/CoilOutline.hpp"

#include <cmath>
#include <numbers>

#include "numbers/ExtendedArithmetic.hpp"

namespace kelvane {

namespace {

constexpr Extended kRadiansPerDegree = std::numbers::pi_v<Extended> / 180;

// The unit vector at `degrees`, reduced first so that a far turn keeps its digits.
MilPoint Direction(Extended degrees) {
  Extended sine = 0;
  Extended cosine = 0;
  CheckedSinCos(std::fmod(degrees, Extended{360}) * kRadiansPerDegree, sine, cosine);
  return {sine, cosine};
}

MilPoint Scaled(const MilPoint& direction, Extended length) { return {direction.x * length, direction.y * length}; }
MilPoint Sum(const MilPoint& a, const MilPoint& b) { return {a.x + b.x, a.y + b.y}; }
Extended Dot(const MilPoint& a, const MilPoint& b) { return a.x * b.x + a.y * b.y; }

MilPoint OnBoard(const SpiralShape& shape, const MilPoint& fromCentre) {
  return {CheckedAdd(shape.centre.x, fromCentre.x), CheckedAdd(shape.centre.y, fromCentre.y)};
}

Extended CornerTurn(const SpiralShape& shape) { return Extended{360} / SidesOf(shape.outline); }

Extended SideAngle(const SpiralShape& shape, std::int64_t side) {
  return shape.turnedBy + static_cast<Extended>(side) * CornerTurn(shape);
}

// A rectangle's sides across its first normal stand at the half height.
Extended SideBase(const SpiralShape& shape, std::int64_t side) {
  return shape.outline == CoilOutline::Rectangle && side % 2 == 0 ? shape.halfHeight : shape.radius;
}

// The points P with normal . P = distance.
struct Line {
  MilPoint normal;
  Extended distance = 0;
};

Line SideLine(const SpiralShape& shape, const SpiralRun& run, std::int64_t side) {
  const Extended angle = SideAngle(shape, side);
  return {Direction(angle), SideBase(shape, side) + shape.pitch * run.TurnsOutAt(angle)};
}

MilPoint Meet(const Line& a, const Line& b) {
  const Extended determinant = a.normal.x * b.normal.y - a.normal.y * b.normal.x;
  return {CheckedDivide(a.distance * b.normal.y - b.distance * a.normal.y, determinant),
          CheckedDivide(a.normal.x * b.distance - b.normal.x * a.distance, determinant)};
}

// The centre of the arc of shape.rounding tangent to both sides of the corner.
MilPoint ArcCentre(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner) {
  Line before = SideLine(shape, run, corner);
  Line after = SideLine(shape, run, corner + 1);
  before.distance -= shape.rounding;
  after.distance -= shape.rounding;
  return Meet(before, after);
}

CornerFrame FrameFromCentre(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner) {
  if (shape.rounding == 0) return {Meet(SideLine(shape, run, corner), SideLine(shape, run, corner + 1)), 0};
  return {ArcCentre(shape, run, corner), SideAngle(shape, corner)};
}

MilPoint PointFromCentre(const SpiralShape& shape, const CornerFrame& frame, std::int32_t point) {
  if (shape.rounding == 0) return frame.centre;
  const Extended turned = CornerTurn(shape) * point / shape.cornerChords;
  return Sum(frame.centre, Scaled(Direction(frame.firstNormal + turned), shape.rounding));
}

MilPoint CornerPointFromCentre(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner,
                               std::int32_t point) {
  return PointFromCentre(shape, FrameFromCentre(shape, run, corner), point);
}

// Degrees clockwise from straight up, within half a turn of `near`.
Extended AngleFromCentre(const MilPoint& fromCentre, Extended near) {
  const Extended angle = std::atan2(fromCentre.x, fromCentre.y) / kRadiansPerDegree;
  return near + std::remainder(angle - near, Extended{360});
}

Extended CornerMiddle(const SpiralShape& shape, std::int64_t corner) {
  return SideAngle(shape, corner) + CornerTurn(shape) / 2;
}

// Where the ray at `angle` leaves the circle of `radius` about `centre`,
// the far one of the two crossings.
MilPoint RayOutOfCircle(const MilPoint& centre, Extended radius, Extended angle) {
  const MilPoint ray = Direction(angle);
  const Extended along = Dot(ray, centre);
  const Extended across = Dot(centre, centre) - along * along;
  return Scaled(ray, along + std::sqrt(std::fmax(radius * radius - across, Extended{0})));
}

}  // namespace

int SidesOf(CoilOutline outline) {
  switch (outline) {
    case CoilOutline::Circle:
      return 0;
    case CoilOutline::Square:
    case CoilOutline::Rectangle:
      return 4;
    case CoilOutline::Hexagon:
      return 6;
    case CoilOutline::Octagon:
      return 8;
  }
  return 0;
}

std::int32_t PointsPerCorner(const SpiralShape& shape) { return shape.rounding == 0 ? 1 : shape.cornerChords + 1; }

MilPoint CornerPoint(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner, std::int32_t point) {
  return OnBoard(shape, CornerPointFromCentre(shape, run, corner, point));
}

CornerFrame FrameOf(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner) {
  return FrameFromCentre(shape, run, corner);
}

MilPoint CornerPoint(const SpiralShape& shape, const CornerFrame& frame, std::int32_t point) {
  return OnBoard(shape, PointFromCentre(shape, frame, point));
}

RoundedCorner RoundedCornerOf(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner) {
  const Extended middle = SideAngle(shape, corner) + CornerTurn(shape) / 2;
  return {CornerPoint(shape, run, corner, 0),
          OnBoard(shape, Sum(ArcCentre(shape, run, corner), Scaled(Direction(middle), shape.rounding))),
          CornerPoint(shape, run, corner, shape.cornerChords)};
}

Extended CornerPointAngle(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner, std::int32_t point) {
  return AngleFromCentre(CornerPointFromCentre(shape, run, corner, point), CornerMiddle(shape, corner));
}

Extended AngleOf(const SpiralShape& shape, const MilPoint& point, Extended near) {
  return AngleFromCentre({point.x - shape.centre.x, point.y - shape.centre.y}, near);
}

std::int32_t FirstCornerPointFrom(const SpiralShape& shape, const SpiralRun& run, std::int64_t corner, Extended angle,
                                  bool atToo) {
  const CornerFrame frame = FrameFromCentre(shape, run, corner);
  const Extended middle = CornerMiddle(shape, corner);
  std::int32_t low = 0, high = PointsPerCorner(shape);
  while (low < high) {
    const std::int32_t point = low + (high - low) / 2;
    const Extended at = AngleFromCentre(PointFromCentre(shape, frame, point), middle);
    if (at > angle || (atToo && at == angle)) high = point;
    else low = point + 1;
  }
  return low;
}

std::int64_t CornerAfter(const SpiralShape& shape, const SpiralRun& run, Extended angle) {
  const std::int32_t last = PointsPerCorner(shape) - 1;
  auto corner = static_cast<std::int64_t>(std::floor((angle - shape.turnedBy) / CornerTurn(shape) - 0.5L));
  while (CornerPointAngle(shape, run, corner, last) <= angle) ++corner;
  while (CornerPointAngle(shape, run, corner - 1, last) > angle) --corner;
  return corner;
}

MilPoint PointOnRay(const SpiralShape& shape, const SpiralRun& run, Extended angle) {
  if (shape.outline == CoilOutline::Circle) {
    return OnBoard(shape, Scaled(Direction(angle), shape.radius + shape.pitch * run.TurnsOutAt(angle)));
  }
  const std::int64_t corner = CornerAfter(shape, run, angle);
  if (shape.rounding > 0 && CornerPointAngle(shape, run, corner, 0) < angle) {
    return OnBoard(shape, RayOutOfCircle(ArcCentre(shape, run, corner), shape.rounding, angle));
  }
  // On the side before the corner, side number `corner`.
  const Line side = SideLine(shape, run, corner);
  return OnBoard(shape, Scaled(Direction(angle), CheckedDivide(side.distance, Dot(Direction(angle), side.normal))));
}

}  // namespace kelvane

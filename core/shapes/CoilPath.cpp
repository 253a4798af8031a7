#include "shapes/CoilPath.hpp"

#include <algorithm>
#include <cmath>

#include "arc/ArcGenerator.hpp"
#include "numbers/ExtendedArithmetic.hpp"

namespace kelvane {

std::int64_t CircleChords(Extended turns, std::int32_t chordsPerTurn) {
  return static_cast<std::int64_t>(std::ceil(turns * static_cast<Extended>(chordsPerTurn)));
}

LayerPath::LayerPath(const SpiralShape& shape, const SpiralRun& run, std::int32_t chordsPerTurn,
                     std::optional<MilPoint> viaBefore, std::optional<MilPoint> viaAfter)
    : shape_(shape), run_(run), viaBefore_(viaBefore), viaAfter_(viaAfter) {
  if (shape.outline == CoilOutline::Circle) {
    chords_ = CircleChords(run.turns, chordsPerTurn);
    step_ = CheckedDivide(CheckedMultiply(run.turns, 360), static_cast<Extended>(chords_));
    spiralPoints_ = chords_ + 1;
  } else {
    const Extended start = run.start;
    const Extended end = run.End();
    const std::int32_t last = PointsPerCorner(shape) - 1;
    start_ = PointOnRay(shape, run, start);
    end_ = PointOnRay(shape, run, end);
    firstCorner_ = CornerAfter(shape, run, start);
    firstPoint_ = FirstCornerPointFrom(shape, run, firstCorner_, start, false);
    lastCorner_ = CornerAfter(shape, run, end);
    lastPoint_ = FirstCornerPointFrom(shape, run, lastCorner_, end, true) - 1;
    if (lastPoint_ < 0) {
      --lastCorner_;
      lastPoint_ = FirstCornerPointFrom(shape, run, lastCorner_, end, true) - 1;
    }
    const std::int64_t perCorner = last + 1;
    const std::int64_t corners = (lastCorner_ - firstCorner_) * perCorner + lastPoint_ - firstPoint_ + 1;
    spiralPoints_ = 2 + std::max<std::int64_t>(corners, 0);
  }
  count_ = spiralPoints_ + (viaBefore ? 1 : 0) + (viaAfter ? 1 : 0);
}

MilPoint LayerPath::Point(std::int64_t j) const {
  if (viaBefore_) {
    if (j == 0) return *viaBefore_;
    --j;
  }
  if (j == spiralPoints_) return *viaAfter_;
  return SpiralPoint(j);
}

MilPoint LayerPath::SpiralPoint(std::int64_t j) const {
  if (shape_.outline == CoilOutline::Circle) return CirclePoint(j);
  if (j == 0) return start_;
  if (j == spiralPoints_ - 1) return end_;
  const std::int64_t perCorner = PointsPerCorner(shape_);
  const std::int64_t offset = j - 1 + firstPoint_;
  return CornerPoint(shape_, run_, firstCorner_ + offset / perCorner, static_cast<std::int32_t>(offset % perCorner));
}

// As the arc's: the angle the step times j, then the start added; the
// radius in proportion to the turns made from the inside.
MilPoint LayerPath::CirclePoint(std::int64_t j) const {
  const Extended along = CheckedMultiply(step_, static_cast<Extended>(j));
  const Extended fromInside = run_.fromInside * 360;
  const Extended turned = run_.outward ? CheckedAdd(fromInside, along) : CheckedSubtract(fromInside, along);
  ArcParameters circle;
  circle.centreX = shape_.centre.x;
  circle.centreY = shape_.centre.y;
  circle.radius = CheckedAdd(shape_.radius, CheckedDivide(CheckedMultiply(shape_.pitch, turned), 360));
  circle.startAngle = run_.start;
  return PointOnCircle(circle, AngleOfStep(circle, step_, j));
}

std::optional<std::int64_t> LayerPath::CornerOfPoint(std::int64_t j, std::int32_t& point) const {
  if (shape_.rounding == 0) return std::nullopt;
  return CornerOfAnyPoint(j, point);
}

std::optional<std::int64_t> LayerPath::CornerOfAnyPoint(std::int64_t j, std::int32_t& point) const {
  if (shape_.outline == CoilOutline::Circle) return std::nullopt;
  j -= viaBefore_ ? 1 : 0;
  if (j < 1 || j > spiralPoints_ - 2) return std::nullopt;
  const std::int64_t perCorner = PointsPerCorner(shape_);
  const std::int64_t offset = j - 1 + firstPoint_;
  point = static_cast<std::int32_t>(offset % perCorner);
  return firstCorner_ + offset / perCorner;
}

std::int64_t LayerPath::PointNear(Extended angle) const {
  std::int64_t j = 0;
  if (shape_.outline == CoilOutline::Circle) {
    j = static_cast<std::int64_t>(std::floor(std::fmax((angle - run_.start) / step_, Extended{0})));
  } else {
    const std::int64_t corner = CornerAfter(shape_, run_, angle);
    const std::int64_t point = FirstCornerPointFrom(shape_, run_, corner, angle, true);
    j = 1 + (corner - firstCorner_) * PointsPerCorner(shape_) + point - firstPoint_;
  }
  return std::clamp<std::int64_t>(j, 0, spiralPoints_ - 1) + (viaBefore_ ? 1 : 0);
}

bool LayerPath::HasWholeCorner(std::int64_t corner) const {
  const std::int32_t last = PointsPerCorner(shape_) - 1;
  return corner >= firstCorner_ && corner <= lastCorner_ && (corner > firstCorner_ || firstPoint_ == 0) &&
         (corner < lastCorner_ || lastPoint_ == last);
}

}  // namespace kelvane

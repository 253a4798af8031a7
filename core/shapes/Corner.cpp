/*
 * Fits an arc of a given radius to the two legs of a corner. ProblemOf and FitCorner both begin
 * with LegsOf, which reduces the legs to unit vectors, lengths and the angle between them, and
 * TangentLength turns that angle into the distance from the corner at which the arc meets each
 * leg. FitCorner asks ProblemOf first and throws on a refusal, so its own divisions rest on those
 * checks. CornerArc then puts the fit into an arc's parameters.
 */
#include "shapes/Corner.hpp"

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "numbers/ExtendedArithmetic.hpp"

namespace kelvane {

namespace {

constexpr Extended kDegreesPerRadian = 180 / std::numbers::pi_v<Extended>;

struct Vector {
  Extended x = 0;
  Extended y = 0;
};

Vector Between(const MilPoint& from, const MilPoint& to) {
  return {CheckedSubtract(to.x, from.x), CheckedSubtract(to.y, from.y)};
}

Extended LengthOf(const Vector& v) { return CheckedResult(std::hypot(v.x, v.y)); }
Vector Scaled(const Vector& v, Extended factor) { return {CheckedMultiply(v.x, factor), CheckedMultiply(v.y, factor)}; }
MilPoint Moved(const MilPoint& point, const Vector& by) {
  return {CheckedAdd(point.x, by.x), CheckedAdd(point.y, by.y)};
}
// Positive when b lies counter-clockwise of a, with Y up. The products go unchecked here and in
// Dot because both are given unit or zero vectors, whose components cannot overflow them.
Extended Cross(const Vector& a, const Vector& b) { return a.x * b.y - a.y * b.x; }
Extended Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y; }

// The angle of a point about the centre as the arc engine counts it: 0
// straight above, growing clockwise.
Extended AngleAbout(const MilPoint& centre, const MilPoint& point) {
  const Vector v = Between(centre, point);
  // With x passed first, the angle is counted from the Y axis: a point to the right gives 90, one
  // to the left -90.
  return std::atan2(v.x, v.y) * kDegreesPerRadian;
}

std::string Mils(Extended value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 1).ptr;
  return std::string(text, end);
}

// The legs' unit vectors and the angle between them, in radians.
struct Legs {
  Vector first, second;
  Extended firstLength = 0, secondLength = 0;
  Extended between = 0;
};

Legs LegsOf(const Corner& corner) {
  Legs legs;
  const Vector first = Between(corner.corner, corner.from);
  const Vector second = Between(corner.corner, corner.to);
  legs.firstLength = LengthOf(first);
  legs.secondLength = LengthOf(second);
  // A leg without length keeps the zero vector instead of dividing by 0, and ProblemOf reports it
  // by its length.
  if (legs.firstLength > 0) legs.first = Scaled(first, 1 / legs.firstLength);
  if (legs.secondLength > 0) legs.second = Scaled(second, 1 / legs.secondLength);
  // Gives 0 to pi, and stays accurate for nearly parallel legs, where an arc cosine of the dot
  // product would lose digits.
  legs.between = std::atan2(std::fabs(Cross(legs.first, legs.second)), Dot(legs.first, legs.second));
  return legs;
}

// R tan(theta / 2) for the turn theta the legs make, the angle between them
// taken from half a turn.
Extended TangentLength(const Corner& corner, const Legs& legs) {
  // Dividing by the tangent of half the angle between the legs equals multiplying by that of half
  // the turn, as the two halves add up to 90 degrees. A right angle gives the radius itself; legs
  // 60 degrees apart with a radius of 50 give about 86.6.
  return CheckedDivide(corner.radius, std::tan(legs.between / 2));
}

}  // namespace

std::optional<CornerProblem> ProblemOf(const Corner& corner) {
  if (!(corner.radius > 0)) return CornerProblem{CornerField::Radius, "a rounded corner's radius is more than 0"};
  const Legs legs = LegsOf(corner);
  if (!(legs.firstLength > 0)) return CornerProblem{CornerField::From, "the first leg has no length"};
  if (!(legs.secondLength > 0)) return CornerProblem{CornerField::To, "the second leg has no length"};
  // Comes after the length checks, since a zero vector would also give 0 here, and before the
  // tangent length, which has no finite value for legs folded onto each other.
  if (Cross(legs.first, legs.second) == 0) {
    return CornerProblem{CornerField::To, "the legs are in line, so no arc is tangent to both"};
  }
  const Extended tangent = TangentLength(corner, legs);
  const auto shorter = [&tangent](const char* leg, Extended length) {
    return std::string("the ") + leg + " leg is " + Mils(length) + " mils long, shorter than the tangent length of " +
           Mils(tangent) + " mils";
  };
  // A leg exactly as long as the tangent length passes; the arc then takes up the whole of it.
  if (legs.firstLength < tangent) return CornerProblem{CornerField::From, shorter("first", legs.firstLength)};
  if (legs.secondLength < tangent) return CornerProblem{CornerField::To, shorter("second", legs.secondLength)};
  return std::nullopt;
}

CornerFit FitCorner(const Corner& corner) {
  if (const std::optional<CornerProblem> problem = ProblemOf(corner)) throw std::invalid_argument(problem->text);
  const Legs legs = LegsOf(corner);
  CornerFit fit;
  fit.tangentLength = TangentLength(corner, legs);
  fit.firstTangent = Moved(corner.corner, Scaled(legs.first, fit.tangentLength));
  fit.secondTangent = Moved(corner.corner, Scaled(legs.second, fit.tangentLength));
  // The centre lies on the bisector, R / sin(between / 2) from the corner.
  const Vector bisector{CheckedAdd(legs.first.x, legs.second.x), CheckedAdd(legs.first.y, legs.second.y)};
  const Extended toCentre = CheckedDivide(corner.radius, std::sin(legs.between / 2));
  // The sum of two unit vectors is not itself of unit length, so its length is divided out. For a
  // right angle and a radius of 100 the centre lies about 141.4 from the corner.
  fit.centre = Moved(corner.corner, Scaled(bisector, CheckedDivide(toCentre, LengthOf(bisector))));
  // Travelling in along the first leg and out along the second, a turn to
  // the right runs clockwise round the centre: the angles grow.
  const Extended turn = (std::numbers::pi_v<Extended> - legs.between) * kDegreesPerRadian;
  // Going up to a corner at 0, 0 and then right, the legs point to (0, -1) and (1, 0); the cross
  // product is -1, so the arc is clockwise.
  const bool clockwise = Cross(legs.second, legs.first) < 0;
  fit.startAngle = AngleAbout(fit.centre, fit.firstTangent);
  // The end is the start plus or minus the turn, not a second AngleAbout, whose jump from 180 to
  // -180 could send the arc the wrong way round. In the case above with a radius of 50, the arc
  // runs from -90 to 0.
  fit.endAngle = clockwise ? CheckedAdd(fit.startAngle, turn) : CheckedSubtract(fit.startAngle, turn);
  return fit;
}

// `arc` is taken by value, so the caller's own stays unchanged. The radius comes from the corner,
// as the fit does not hold it.
ArcParameters CornerArc(const CornerFit& fit, const Corner& corner, ArcParameters arc) {
  arc.centreX = fit.centre.x;
  arc.centreY = fit.centre.y;
  arc.startAngle = fit.startAngle;
  arc.endAngle = fit.endAngle;
  arc.radius = corner.radius;
  return arc;
}

}  // namespace kelvane

#include "arc/ChordDeviation.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace kelvane {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// How far a chord of `points` equal steps over the sweep strays from the
// circle; a step of a whole turn or more leaves it as far as 2r.
double Sagitta(double radius, double sweepDegrees, double points) {
  const double step = std::fmin(sweepDegrees / points, 360.0);
  return radius * (1 - std::cos(step / 2 / kDegreesPerRadian));
}

// The smallest N whose chords stay within the tolerance, from the closed
// form and then corrected by a step either way against rounding.
std::optional<std::int32_t> FewestPoints(double radius, double sweepDegrees, double tolerance) {
  if (Sagitta(radius, sweepDegrees, 1) <= tolerance) return 1;
  const double widestStep = 2 * std::acos(1 - tolerance / radius) * kDegreesPerRadian;
  double points = std::ceil(sweepDegrees / widestStep);
  if (!(points <= std::numeric_limits<std::int32_t>::max())) return std::nullopt;
  while (points > 1 && Sagitta(radius, sweepDegrees, points - 1) <= tolerance) --points;
  while (Sagitta(radius, sweepDegrees, points) > tolerance) ++points;
  if (points > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(points);
}

}  // namespace

std::optional<std::int32_t> FewestPointsWithin(const ArcParameters& arc, double tolerance) {
  const double radius = std::fabs(static_cast<double>(arc.radius));
  const double sweep = std::fabs(static_cast<double>(arc.endAngle - arc.startAngle));
  if (!std::isfinite(radius) || !std::isfinite(sweep)) return std::nullopt;
  return FewestPoints(radius, sweep, tolerance);
}

std::optional<ChordDeviation> DescribeChords(const ArcParameters& arc) {
  if (arc.points < 1) return std::nullopt;
  const double radius = std::fabs(static_cast<double>(arc.radius));
  const double sweep = std::fabs(static_cast<double>(arc.endAngle - arc.startAngle));
  if (!std::isfinite(radius) || !std::isfinite(sweep)) return std::nullopt;
  ChordDeviation deviation;
  deviation.stepDegrees = sweep / arc.points;
  deviation.mostMils = Sagitta(radius, sweep, arc.points);
  deviation.fewestPoints = FewestPointsWithin(arc, kFormatResolutionMils);
  if (deviation.fewestPoints) deviation.mostMilsAtFewest = Sagitta(radius, sweep, *deviation.fewestPoints);
  return deviation;
}

}  // namespace kelvane

#include "operations/FailureCause.hpp"

#include <cmath>
#include <numbers>

namespace kelvane {

namespace {

using F = RequestField;

// The processor forms sine and cosine only below 2^63 radians.
bool TurnsIntoAPoint(Extended degrees) { return std::fabs(degrees / 360 * 2 * std::numbers::pi_v<Extended>) < 0x1p63L; }

// A coordinate as the PCB text writes it: rounded into 64 bits.
bool FitsTheFormat(Extended coordinate) {
  const Extended rounded = std::rint(coordinate);
  return rounded >= -0x1p63L && rounded < 0x1p63L;
}

FailureCause AngleTooLarge(RequestField field) {
  return {field, FailureCauseKind::AngleTooLarge, "is too large an angle to work with"};
}

FailureCause BeyondFormat(RequestField field) {
  return {field, FailureCauseKind::BeyondFormat, "is beyond what the format can hold"};
}

FailureCause TogetherBeyondFormat(RequestField field) {
  return {field, FailureCauseKind::TogetherBeyondFormat, "with the radius, reaches beyond what the format can hold"};
}

// The arc the shape's arithmetic runs on, and the fields its centre and
// points were given in.
struct ArcFields {
  ArcParameters arc;
  RequestField x = F::X;
  RequestField y = F::Y;
};

std::optional<ArcFields> ArcFieldsOf(const ShapeRequest& shape) {
  if (const auto* coil = std::get_if<CoilParameters>(&shape)) {
    ArcParameters arc;
    arc.centreX = coil->centreX;
    arc.centreY = coil->centreY;
    arc.startAngle = coil->startAngle;
    arc.endAngle = coil->startAngle + coil->turns * 360;
    arc.radius = CoilReach(*coil);
    const bool chordsCount = coil->outline == CoilOutline::Circle || coil->rounding > 0;
    arc.points = chordsCount ? coil->pointsPerTurn : 1;
    return ArcFields{arc};
  }
  if (const auto* corner = std::get_if<CornerShape>(&shape))
    return ArcFields{ArcOfCorner(*corner), F::Corner, F::Corner};
  const std::optional<ArcParameters> arc = ArcOf(shape);
  if (!arc) return std::nullopt;
  return ArcFields{*arc};
}

// The runs reach the amplitude across the track, which lies about the point
// that picks it: a run beyond the format's coordinates cannot be written.
std::optional<FailureCause> CauseOfMeanderFailure(const MeanderShape& meander) {
  if (!meander.amplitude) return std::nullopt;
  const Extended reach = std::fabs(*meander.amplitude);
  const Extended farthest = std::fmax(std::fabs(meander.along.x), std::fabs(meander.along.y)) + reach;
  if (!FitsTheFormat(reach) || !FitsTheFormat(farthest)) return BeyondFormat(F::Amplitude);
  return std::nullopt;
}

}  // namespace

std::optional<FailureCause> CauseOfFailure(const ShapeRequest& shape) {
  if (const auto* meander = std::get_if<MeanderShape>(&shape)) return CauseOfMeanderFailure(*meander);
  const std::optional<ArcFields> fields = ArcFieldsOf(shape);
  if (!fields) return std::nullopt;
  const ArcParameters& arc = fields->arc;
  if (!TurnsIntoAPoint(arc.startAngle)) return AngleTooLarge(F::StartAngle);
  if (arc.points == 0) return FailureCause{F::Points, FailureCauseKind::TooFewPoints, "must be at least 1"};
  if (arc.points < 0) return std::nullopt;
  if (!FitsTheFormat(arc.centreX)) return BeyondFormat(fields->x);
  if (!FitsTheFormat(arc.centreY)) return BeyondFormat(fields->y);
  if (!FitsTheFormat(arc.radius)) return BeyondFormat(F::Radius);
  const Extended reach = std::fabs(arc.radius);
  if (!FitsTheFormat(std::fabs(arc.centreX) + reach)) return TogetherBeyondFormat(fields->x);
  if (!FitsTheFormat(std::fabs(arc.centreY) + reach)) return TogetherBeyondFormat(fields->y);
  if (!TurnsIntoAPoint(arc.endAngle))
    return AngleTooLarge(std::holds_alternative<CoilParameters>(shape) ? F::Turns : F::EndAngle);
  return std::nullopt;
}

}  // namespace kelvane

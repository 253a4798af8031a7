#include "operations/BoardShapeReading.hpp"

namespace kelvane {

namespace {

using F = RequestField;

// A length that must be above 0 where it is given.
std::optional<Extended> PositiveLengthIfGiven(FieldReader& reader, RequestField field) {
  if (!reader.Given(field)) return std::nullopt;
  return PositiveLength(reader, field);
}

std::int32_t PositivePoints(FieldReader& reader) {
  if (!reader.Given(F::Points)) return 0;
  const std::int32_t points = reader.Integer(F::Points);
  if (!reader.Failed() && points < 1) {
    reader.Refuse(F::Points, FieldProblemKind::NotPositive, reader.Text(F::Points),
                  Quoted(reader.Text(F::Points)) + " is not a number of points of 1 or more");
  }
  return points;
}

std::optional<Extended> ErrorOrDefault(FieldReader& reader, std::optional<Extended> maxError) {
  return reader.Given(F::Points) ? std::nullopt : std::optional(maxError.value_or(kDefaultBendError));
}

}  // namespace

BusShape ReadBus(FieldReader& reader, const ArcParameters& arc, std::optional<Extended> maxError) {
  BusShape bus;
  bus.at = reader.Point(F::Corner);
  bus.radius = arc.radius;
  if (!reader.Failed() && !(bus.radius > 0)) {
    RefuseShape(reader, F::Radius, "a bus's innermost radius is more than 0");
  }
  bus.points = PositivePoints(reader);
  bus.maxError = ErrorOrDefault(reader, maxError);
  return bus;
}

MeanderShape ReadMeander(FieldReader& reader, std::optional<Extended> maxError) {
  MeanderShape meander;
  meander.along = reader.Point(F::Along);
  meander.length = PositiveLengthIfGiven(reader, F::Length);
  if (reader.Given(F::Match)) meander.match = reader.Point(F::Match);
  meander.amplitude = PositiveLengthIfGiven(reader, F::Amplitude);
  meander.spacing = PositiveLengthIfGiven(reader, F::Spacing);
  meander.points = PositivePoints(reader);
  meander.maxError = ErrorOrDefault(reader, maxError);
  return meander;
}

}  // namespace kelvane

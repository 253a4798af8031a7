#pragma once

// Why a shape's arithmetic fails for its values, in plain words naming the
// field to change, where the values show it: the processor's own words
// ("Floating point division by zero") say what failed, not what to change.

#include <optional>
#include <string>

#include "operations/Request.hpp"
#include "operations/RequestReading.hpp"

namespace kelvane {

enum class FailureCauseKind {
  AngleTooLarge,         // the field's angle is beyond what sine takes
  TooFewPoints,          // no points to divide the sweep among
  BeyondFormat,          // the field's value rounds beyond 64 bits
  TogetherBeyondFormat,  // the field and the radius together reach beyond
};

struct FailureCause {
  RequestField field = RequestField::Points;
  FailureCauseKind kind = FailureCauseKind::TooFewPoints;
  // As the command line says it after the option: "must be at least 1".
  std::string reason;
};

// The cause, looked for in the order the arithmetic meets the values: the
// start angle, the number of points, the coordinates, the end angle; none
// where the values give it no cause to fail.
std::optional<FailureCause> CauseOfFailure(const ShapeRequest& shape);

}  // namespace kelvane

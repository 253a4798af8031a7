#pragma once

#include <QString>

#include "operations/Request.hpp"

namespace kelvane::ui {

// Why Create's arithmetic fails for the shape's values, in plain words naming
// the field to change ("Number of points must be at least 1."), for the
// status line and the error box under its own terse text; empty where the
// values give it no cause to fail.
QString createFailureCause(const ShapeRequest& shape);

}  // namespace kelvane::ui

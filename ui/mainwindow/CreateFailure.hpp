#pragma once

#include <QString>

#include "arc/ArcTypes.hpp"

namespace kelvane::ui {

// Why Create's arithmetic fails for these values, in plain words naming the
// field to change ("Number of points must be at least 1."), for the status
// line under the error box's own terse text; empty where the values give it
// no cause to fail. The causes are looked for in the order the arithmetic
// meets them: the start angle, the number of points, the coordinates, the
// end angle.
QString createFailureCause(const ArcParameters& arc);

}  // namespace kelvane::ui

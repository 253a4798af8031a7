#pragma once

#include <QString>

#include "numbers/FloatingPointError.hpp"

namespace kelvane::ui {

// The error box's terse word for arithmetic the processor could not do:
// "Invalid floating point operation"; the status line then says why.
QString faultMessage(FloatingPointFault fault);

}  // namespace kelvane::ui

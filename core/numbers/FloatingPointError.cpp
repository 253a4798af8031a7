/*
 * Turns a fault of the arc arithmetic into an exception whose what() is the fixed text chosen
 * here, while the fault itself stays readable through fault().
 */
#include "numbers/FloatingPointError.hpp"

namespace kelvane {

const char* FloatingPointFaultMessage(FloatingPointFault fault) noexcept {
  switch (fault) {
    case FloatingPointFault::DivisionByZero:
      return "Floating point division by zero";
    case FloatingPointFault::InvalidOperation:
      return "Invalid floating point operation";
    case FloatingPointFault::Overflow:
      return "Floating point overflow";
  }
  // Reached only by a value cast from outside the enumerators, since each of them returns above.
  return "Invalid floating point operation";
}

FloatingPointError::FloatingPointError(FloatingPointFault fault)
    : std::runtime_error(FloatingPointFaultMessage(fault)), fault_(fault) {}

void ThrowFloatingPointError(FloatingPointFault fault) { throw FloatingPointError(fault); }

}  // namespace kelvane

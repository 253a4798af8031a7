#pragma once

#include <stdexcept>

namespace kelvane {

enum class FloatingPointFault { DivisionByZero, InvalidOperation, Overflow };

// Raised by the arc arithmetic where the processor's extended arithmetic would
// trap; what() is the message the user is shown.
class FloatingPointError : public std::runtime_error {
 public:
  explicit FloatingPointError(FloatingPointFault fault);
  FloatingPointFault fault() const noexcept { return fault_; }

 private:
  FloatingPointFault fault_;
};

const char* FloatingPointFaultMessage(FloatingPointFault fault) noexcept;

[[noreturn]] void ThrowFloatingPointError(FloatingPointFault fault);

}  // namespace kelvane

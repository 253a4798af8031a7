#pragma once

// The handful of extended operations the arc needs, each raising the error the
// processor would trap on. The faults are decided from the operands and the
// result, never from the FPU's sticky flags, which other code may have left set.

#include <cmath>
#include <cstdint>

#include "numbers/Extended.hpp"
#include "numbers/FloatingPointError.hpp"

namespace kelvane {

// A non-finite result of finite operands is an overflow (infinity) or an
// invalid operation (NaN).
inline Extended CheckedResult(Extended result) {
  if (std::isfinite(result)) [[likely]] {
    return result;
  }
  ThrowFloatingPointError(std::isnan(result) ? FloatingPointFault::InvalidOperation : FloatingPointFault::Overflow);
}

inline Extended CheckedAdd(Extended a, Extended b) { return CheckedResult(a + b); }
inline Extended CheckedSubtract(Extended a, Extended b) { return CheckedResult(a - b); }
inline Extended CheckedMultiply(Extended a, Extended b) { return CheckedResult(a * b); }

inline Extended CheckedDivide(Extended dividend, Extended divisor) {
  if (divisor == 0) [[unlikely]] {
    ThrowFloatingPointError(dividend == 0 || std::isnan(dividend) ? FloatingPointFault::InvalidOperation
                                                                  : FloatingPointFault::DivisionByZero);
  }
  return CheckedResult(dividend / divisor);
}

// The processor forms sine and cosine only for arguments below 2^63 in
// magnitude; beyond that the operation is invalid.
inline void CheckedSinCos(Extended radians, Extended& sine, Extended& cosine) {
  if (!(std::fabs(radians) < 0x1p63L)) [[unlikely]] {
    ThrowFloatingPointError(FloatingPointFault::InvalidOperation);
  }
  ::sincosl(radians, &sine, &cosine);
}

// Round to nearest, ties to even (the default rounding mode, which nothing in
// this program changes), into the signed 64-bit range.
inline std::int64_t RoundToInt64(Extended value) {
  const Extended rounded = std::rint(value);
  if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) [[unlikely]] {
    ThrowFloatingPointError(FloatingPointFault::InvalidOperation);
  }
  // llrint rounds the same way; unlike a cast of `rounded` it needs no switch
  // of the x87 rounding mode, which costs more than the rounding itself.
  return std::llrint(value);
}

// The same for a double, without the extended type's slow rounding: every
// double from 2^52 up is whole already, so the value itself tells whether
// its rounding fits.
inline std::int64_t RoundToInt64(double value) {
  if (!(value >= -0x1p63 && value < 0x1p63)) [[unlikely]] {
    ThrowFloatingPointError(FloatingPointFault::InvalidOperation);
  }
  return std::llrint(value);
}

}  // namespace kelvane

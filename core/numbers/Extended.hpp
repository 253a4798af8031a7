#pragma once

#include <limits>

namespace kelvane {

// All arc arithmetic is done in the x87 80-bit extended format, which GCC and
// clang expose as long double on x86-64.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit format with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::is_iec559);

}  // namespace kelvane

#pragma once

#include <numbers>

namespace kelvane {

// The magnetic constant as it was defined, 4 pi 10^-7 H/m: the SI value of
// 2019 differs from it in the tenth digit, far below what a coil's copper is
// known to.
inline constexpr long double kMagneticConstant = 4e-7L * std::numbers::pi_v<long double>;

// mu0 / 4 pi, the factor before every partial inductance: 10^-7 H/m exactly.
inline constexpr long double kMagneticConstantOver4Pi = 1e-7L;

}  // namespace kelvane

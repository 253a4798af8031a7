#pragma once

// The mutual inductance of any two straight filaments by the closed form
// that holds for their directions, worked out in double where that loses
// no digit that matters and in the extended format where it would.

#include "inductance/Filament.hpp"

namespace kelvane {

// Below this sine of the angle between them filaments are taken as parallel.
// The parallel form's error grows with the angle, at most as the angle
// itself; the skew form's loss to cancellation grows as it shrinks, from
// the extended format's 5e-20 over the angle. Here both stay within 3e-10
// of Neumann's integral.
inline constexpr long double kNearParallelSine = 1e-10L;

// In henries: 0 for perpendicular filaments, whose cos e is 0.
long double MutualInductance(const Filament& a, const Filament& b);

}  // namespace kelvane

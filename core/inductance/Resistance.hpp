#pragma once

// The DC resistance of straight conductors in series, of copper.

#include <span>

#include "inductance/Conductor.hpp"

namespace kelvane {

// Annealed copper by the International Annealed Copper Standard (1913):
// 1.7241e-8 ohm m at 20 degrees Celsius, rising by 0.393 % of that for each
// kelvin.
inline constexpr long double kCopperResistivity20C = 1.7241e-8L;
inline constexpr long double kCopperTemperatureCoefficient = 0.00393L;
long double CopperResistivity(long double temperatureCelsius);

// In ohms: a track rho length / (w t) with its own width and thickness; a
// via, its barrel plated to `copperThickness` (metres), rho height /
// (pi 2 r t). Throws std::invalid_argument as CheckConductor does, or
// for a plating of no thickness where there are vias.
long double ResistanceOf(std::span<const Conductor> path, long double copperThickness, long double temperatureCelsius);

}  // namespace kelvane

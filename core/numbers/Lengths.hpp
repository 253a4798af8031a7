#pragma once

// Lengths in the unit they were given in. The arc itself is always in mils,
// the PCB text's unit; millimetres are turned into mils in extended
// precision, so that both ways of giving a length make the same tracks.

#include "numbers/Extended.hpp"

namespace kelvane {

enum class LengthUnit { Mil, Millimetre };

inline constexpr Extended kMillimetresPerMil = 0.0254L;

// A length given in `unit`, in mils. Unchecked: a length of more
// millimetres than the extended range holds in mils comes out infinite.
constexpr Extended MilsOf(Extended length, LengthUnit unit) {
  return unit == LengthUnit::Mil ? length : length / kMillimetresPerMil;
}

// A length of `mils` in `unit`.
constexpr Extended LengthIn(LengthUnit unit, Extended mils) {
  return unit == LengthUnit::Mil ? mils : mils * kMillimetresPerMil;
}

}  // namespace kelvane

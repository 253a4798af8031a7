#pragma once

// The preview's grid: steps of 1, 2 or 5 times a power of ten, each line at
// an integer multiple of the step, labelled with its exact value. Lines are
// formed from their index, so none is lost or repeated at any magnitude.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "numbers/Lengths.hpp"

namespace kelvane::ui {

// Steps of the unit the lengths are shown in: 1, 2 or 5 times a power of ten
// mils, or of millimetres.
struct GridStep {
  int factor = 1;  // 1, 2 or 5
  int exponent = 0;
  LengthUnit unit = LengthUnit::Mil;
  long double mils() const;
};

// The smallest step in `unit` that is at least `mils` (which must be
// positive and finite).
GridStep stepAtLeast(long double mils, LengthUnit unit = LengthUnit::Mil);
GridStep nextStep(GridStep step);

// The smallest step at which lines near `magnitude` still fall where their
// labels say: several units of the last place of an extended value there.
long double finestStepNear(long double magnitude);

// "1.5", "-20", "9223372036854775800": the exact decimal of multiple × step,
// in the step's unit.
QString gridLabel(std::int64_t multiple, GridStep step);

struct GridLine {
  long double mils = 0;
  std::int64_t multiple = 0;  // 0 is the axis
};

// The lines from low to high, within the range whose multiples can be
// labelled; none when there would be more than mostLines.
std::vector<GridLine> gridLinesBetween(long double low, long double high, GridStep step, std::size_t mostLines);

}  // namespace kelvane::ui

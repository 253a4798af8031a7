#pragma once

// A filament: a straight line of current from its start to its end, of no
// thickness, the element of the partial-inductance sums.

#include "inductance/Vector3.hpp"

namespace kelvane {

struct Filament {
  Vector3 start;
  Vector3 end;
};

}  // namespace kelvane

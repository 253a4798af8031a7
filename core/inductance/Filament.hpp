#pragma once

// A filament: a straight line of current from its start to its end, of no
// thickness, the element of the partial-inductance sums.

#include "inductance/Vector3.hpp"

namespace kelvane {

template <typename Real>
struct BasicFilament {
  BasicVector3<Real> start;
  BasicVector3<Real> end;
};

using Filament = BasicFilament<long double>;

}  // namespace kelvane

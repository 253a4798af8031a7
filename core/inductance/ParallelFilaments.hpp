#pragma once

// Parallel filaments, after Grover ("Inductance Calculations", 1946, the
// mutual inductance of parallel filaments in any position along their
// lines): mu0 / 4 pi times the sum over the four pairs of ends of
// H(x) = x asinh(x / d) - sqrt(x^2 + d^2), x the distance along the lines
// from an end of one to an end of the other and d the distance between the
// lines.

#include "inductance/Filament.hpp"

namespace kelvane {

// Filaments parallel or nearly so, in henries, positive where their currents
// run the same way. Those not quite parallel are taken along the line
// halfway between their directions, at the distance between their middles:
// for equal lengths the error is of the second order in the angle, as it
// leans one end nearer and the other as much farther. Filaments that
// overlap on one line have no finite mutual inductance, and no meaning here.
// In double or the extended format.
template <typename Real>
Real ParallelFilamentsMutual(const BasicFilament<Real>& a, const BasicFilament<Real>& b);

}  // namespace kelvane

#pragma once

// The part of the inductance that two conductors' filaments make together,
// by the closed forms.

#include "inductance/ConductorFilaments.hpp"

namespace kelvane {

// Sum over the filaments i of a and j of b of s_i s_j M_ij, s their shares.
// Two filaments of one strand, or a filament with itself, couple as
// filaments one geometric mean distance apart, square to their run (see
// InductanceOf); all others as they lie.
long double ConductorMutual(const ConductorFilaments& a, const ConductorFilaments& b);

}  // namespace kelvane

#pragma once

// The DC inductance of straight conductors in series by partial inductances
// (Ruehli, "Inductance calculations in a complex integrated circuit
// environment", IBM J. Res. Dev. 16(5), 1972): every filament's partial
// self-inductance and the mutual inductance of every pair, each filament
// carrying its share of its conductor's current.

#include <span>

#include "inductance/Conductor.hpp"

namespace kelvane {

struct PartialInductanceModel {
  // The filaments across each track's width. Their geometric mean distance
  // from each other and from themselves comes nearest the track's own,
  // 0.2235 (w + t), where they are about as wide as the copper is thick:
  // 3 across a track of 0.25 mm in 35 um of copper give one 4 % longer,
  // which takes about 0.8 % off a loop; 7 across match it.
  int filamentsAcross = 3;
};

// The inductance in henries of the conductors carrying one current in
// series, each from its start to its end:
//   L = sum over conductors a, b of 1 / (n_a n_b) sum over their filaments
//       i, j of M_ij,
// M_ii the partial self-inductance of filament i. The pairs are shared out
// over up to `threads` threads (0: one for each processor); the result is
// the same to the last bit for any number. Throws std::invalid_argument as
// FilamentsOf does.
//
// Filaments that meet end to end couple as filaments, more closely than
// the copper around them does: conductors shorter than a track is wide add
// to the inductance. A ring of 0.25 mm track 20 mm across comes out 0.3 %
// low in 128 chords, 0.1 % high in 256 and 0.8 % high in 512 (3 across; with
// 1 across 2.4 %, 4.7 % and 8.8 % high).
long double InductanceOf(std::span<const Conductor> path, const PartialInductanceModel& model, unsigned threads);

}  // namespace kelvane

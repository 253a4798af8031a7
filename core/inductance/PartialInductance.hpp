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
//       i, j of M_ij.
// A filament's own M_ii is its partial self-inductance by the geometric-
// mean-distance method, the mutual inductance of two filaments like it one
// GMD g apart (Rosa and Grover): Neumann's integral with 1 / R taken as
// 1 / sqrt(R^2 + g^2), R the distance between its own points. The
// filaments at one place across the conductors of a run (conductors of one
// section, each starting where the one before ended) make a strand, and
// its pieces couple to each other the same way, as if the one lay g from
// the other square to the run's plane or line, so that the strand's term is that of its line whatever the cuts along
// it: a straight track cut into pieces has the inductance of the whole,
// and a ring's does not grow as its chords get finer, as it would were
// the pieces bare filaments meeting end to end. Filaments of different
// strands couple as they lie. A ring of 0.25 mm track 20 mm across comes
// out 0.78 to 0.86 % below Rosa's loop in 64 to 1024 chords with 3
// filaments across (their GMD is 4 % long), within 0.1 % with 1.
//
// Pairs of conductors far apart for their lengths are summed by Gauss-
// Legendre rules, each within 2e-11 of Neumann's integral, the nearer ones
// by the closed forms. The pairs are shared out over up to `threads`
// threads (0: one for each processor); the result is the same to the last
// bit for any number. Throws std::invalid_argument as FilamentsOf does.
long double InductanceOf(std::span<const Conductor> path, const PartialInductanceModel& model, unsigned threads);

}  // namespace kelvane

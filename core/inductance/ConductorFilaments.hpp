#pragma once

// Conductors as the filaments their current runs in at DC, where it fills
// the copper evenly: a track split across its width into equal filaments,
// each carrying the same share; a via as one filament on its axis.
//
// Conductors of one section that follow each other, each starting exactly
// where the one before ended, make a run, and the filaments at one place
// across the run's conductors a strand: one line of copper cut into pieces.

#include <cstddef>
#include <span>
#include <vector>

#include "inductance/Conductor.hpp"
#include "inductance/Filament.hpp"

namespace kelvane {

struct SharedFilament {
  Filament line;
  long double share = 1;  // of its conductor's current: 1 / the filaments across it
  long double gmd = 0;    // the geometric mean distance of its cross-section from itself
};

struct ConductorFilaments {
  std::vector<SharedFilament> filaments;  // side by side, from one edge to the other
  std::size_t run = 0;                    // numbered in the path's order from 0
  // Square to every line between two points of its run: upward for a run
  // of tracks, which lies in one level plane; level for one of vias, which
  // stand on one vertical line.
  Vector3 offRun;
};

// The filaments of the conductors, `across` to each track, in their order;
// conductors of no length give none and break no run. Throws
// std::invalid_argument for fewer than 1 across or as CheckConductor does.
std::vector<ConductorFilaments> FilamentsOf(std::span<const Conductor> conductors, int across);

}  // namespace kelvane

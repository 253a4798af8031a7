#pragma once

// Conductors as the filaments their current runs in at DC, where it fills
// the copper evenly: a track split across its width into equal filaments,
// each carrying the same share; a via as one filament on its axis.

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

// The filaments of the conductors, `across` to each track, in their order;
// conductors of no length give none. Throws std::invalid_argument for fewer
// than 1 across or as CheckConductor does.
std::vector<SharedFilament> FilamentsOf(std::span<const Conductor> conductors, int across);

}  // namespace kelvane

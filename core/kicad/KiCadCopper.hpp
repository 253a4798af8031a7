#pragma once

// Copper laid on a board's own coordinates, as a KiCad board: vias through
// F.Cu and B.Cu and segments on their copper layers, all with the net, in
// the form KiCad 5 and later read.

#include <span>
#include <string>

#include "files/ByteSink.hpp"
#include "pcb/Track.hpp"
#include "pcb/Via.hpp"

namespace kelvane {

struct KiCadCopper {
  std::span<const Via> vias;
  std::span<const TrackSegment> tracks;  // on layers with a KiCad copper counterpart
  std::string net;
};

// Throws KiCadEmptyError where there is nothing, KiCadRangeError for a
// coordinate or size beyond what KiCad holds, before anything is emitted.
void WriteKiCadCopper(const KiCadCopper& copper, const ByteSink& emit);

}  // namespace kelvane

#pragma once

// A path of straight pieces and bends as a KiCad board, such as a meander or
// the arcs of a bus rounded together: each straight piece one segment, each
// bend its chords as segments, or with KiCad's arcs one arc track (two for a
// sweep of a whole turn or more). The coordinates are the board's own, as
// the pieces were laid on it: neither centred for a paste nor turned into
// KiCad's frame.

#include <cstdint>
#include <vector>

#include "files/ByteSink.hpp"
#include "kicad/KiCadBoard.hpp"
#include "shapes/PathPiece.hpp"

namespace kelvane {

struct KiCadPath {
  std::vector<PathPiece> pieces;  // all on one layer, of one width
  std::int32_t layer = 0;
  Extended widthMils = 0;
  KiCadOptions options;  // its placement and frame are not used
};

// Writes the board to `emit` whole, once every item is made; throws
// KiCadRangeError for a point beyond what KiCad holds, KiCadEmptyError where
// every piece rounds to nothing. The layer must have a KiCad counterpart.
void WriteKiCadPath(const KiCadPath& path, const ByteSink& emit);

}  // namespace kelvane

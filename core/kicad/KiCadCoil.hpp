#pragma once

// A coil as a KiCad board: one segment per chord on the KiCad copper layer
// of each of its layers (a graphic line on silk or the outline), and a via
// through F.Cu and B.Cu where one layer hands over to the next, all with the
// net. It is KiCad 5's form (version 20171130), which KiCad 5 and later read:
// a spiral is no circle, so KiCad's arcs would not hold it. Coordinates come
// from the unrounded points as the arc's board takes them.

#include "kicad/KiCadBoard.hpp"
#include "shapes/Coil.hpp"

namespace kelvane {

struct KiCadCoil {
  CoilParameters coil;     // its width is not used: widthMils is
  Extended widthMils = 0;  // exact, for widths given in millimetres
  KiCadOptions options;    // its form is not used: a spiral is always segments
};

// Writes the board to `emit` in chunks, as WriteKiCadBoard writes an arc's,
// and gives the length of its segments as written, in mils. Each of the
// coil's layers must have a KiCad counterpart.
Extended WriteKiCadCoil(const KiCadCoil& coil, const ByteSink& emit, const KiCadWriting& writing = {});

}  // namespace kelvane

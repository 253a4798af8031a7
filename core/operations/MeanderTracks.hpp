#pragma once

// A meander's pieces as the PCB text writes them, and their length as each
// output writes it.

#include <cstddef>
#include <vector>

#include "operations/Request.hpp"

namespace kelvane {

// The tracks of the pieces, in their order: each bend in its chords, every
// point rounded to whole mils, each track starting where the one before it
// ends, those of no length left out. The straight pieces take the first
// bend's width and layer.
std::vector<TrackSegment> MeanderTracks(const std::vector<PathPiece>& pieces);

// The length of the pieces as `output` writes them: the tracks above in the
// PCB text, the unrounded chords on a KiCad board of segments, the true
// bends on one of arcs.
Extended WrittenMeanderLength(const std::vector<PathPiece>& pieces, const OutputOptions& output);

}  // namespace kelvane

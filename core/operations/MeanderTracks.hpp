#pragma once

// A meander's pieces as the PCB text writes them, and their length as each
// output writes it.

#include <vector>

#include "operations/Request.hpp"

namespace kelvane {

// The tracks of the pieces, each bend in its chords, every point rounded to
// whole mils, those of no length left out; from the piece `first` on.
std::vector<TrackSegment> MeanderTracks(const std::vector<PathPiece>& pieces, std::size_t first = 0);

// The length of the pieces as `output` writes them: the tracks above in the
// PCB text, the unrounded chords on a KiCad board of segments, the true
// bends on one of arcs.
Extended WrittenMeanderLength(const std::vector<PathPiece>& pieces, const OutputOptions& output);

}  // namespace kelvane

#pragma once

// An arc asked by its length: the end angle at which its tracks, as the
// output writes them, measure that length: the chords between points
// rounded to whole mils in the PCB text, the chords themselves on a KiCad
// board of segments, the true arc on one of arcs.

#include <optional>

#include "arc/ArcTypes.hpp"
#include "operations/FieldReader.hpp"

namespace kelvane {

// The length of the arc's tracks as `output` writes them, in mils.
Extended WrittenArcLength(const ArcParameters& arc, const OutputOptions& output);

// The arc of the field Length, clockwise from its start, its points those
// given or the fewest within the maximum error; a length its chords cannot
// reach, or of 0 or less, is refused on the field.
ArcParameters ReadArcByLength(FieldReader& reader, ArcParameters arc, std::optional<Extended> maxError,
                              const OutputOptions& output);

}  // namespace kelvane

#pragma once

// Reading the fields of the shapes picked on a board's tracks: a bus
// rounded together and a meander. What the board holds is looked at only
// when they are laid on it (operations/BoardShapes.hpp).

#include <optional>

#include "operations/FieldReader.hpp"

namespace kelvane {

// Chords within this many mils of their bends where neither the points nor
// a maximum error are given: half of the format's resolution.
inline constexpr Extended kDefaultBendError = 0.5;

BusShape ReadBus(FieldReader& reader, const ArcParameters& arc, std::optional<Extended> maxError);
MeanderShape ReadMeander(FieldReader& reader, std::optional<Extended> maxError);

}  // namespace kelvane

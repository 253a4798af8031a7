#pragma once

#include <QString>

#include "arc/ArcTypes.hpp"

namespace kelvane::ui {

// What the status line says of an arc's chords after Create: the angular step,
// how far the chords stray from the true arc, and the fewest points that keep
// them within the format's resolution (1 mil), the lengths in `unit`. Empty
// when the arc has no chords.
QString chordStatement(const ArcParameters& arc, LengthUnit unit);

}  // namespace kelvane::ui

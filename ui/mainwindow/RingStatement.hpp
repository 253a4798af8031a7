#pragma once

#include <QString>

#include "numbers/Lengths.hpp"
#include "operations/Request.hpp"

namespace kelvane::ui {

// What the status line says of a ring after Create: how many vias or pads
// stand on the arc's points, and how near neighbours come, in `unit`.
QString ringStatement(const RingShape& ring, LengthUnit unit);

// What it says of a coil's turns: how many, on how many layers, of how many
// chords each.
QString coilTurnsStatement(const CoilParameters& coil);

}  // namespace kelvane::ui

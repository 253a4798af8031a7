#pragma once

// What the status line says after Create.

#include <QString>
#include <vector>

#include "arc/ArcWarnings.hpp"
#include "numbers/Lengths.hpp"
#include "operations/Request.hpp"
#include "operations/ShapeText.hpp"

namespace kelvane::ui {

// After a Create that ran to its end: the fields' warning, what the values
// make a broken board of (the layer box tells of its own layer), what the
// shape is made of (a coil's ends and figures), then how far the chords of
// the arc it stands on stray, the lengths in `unit`.
QString createdStatus(const QString& fieldWarning, const Request& request, const MadeShape& made,
                      const std::vector<ArcWarning>& warnings, LengthUnit unit);

// After a Create cut short by its arithmetic: why, naming the field to
// change where the values show it, then the fields' warning.
QString cutShortStatus(const QString& fieldWarning, const Request& request);

}  // namespace kelvane::ui

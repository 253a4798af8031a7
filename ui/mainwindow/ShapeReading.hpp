#pragma once

// The shape beside the arc as Create reads it: the Shape window's own
// fields, and the arc's where they mean the same, into the core's request.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "arc/ArcWarnings.hpp"
#include "numbers/Lengths.hpp"
#include "operations/ShapeText.hpp"
#include "shapewindow/ShapeDock.hpp"

namespace kelvane::ui {

struct ShapeReading {
  ShapeRequest request;
  // The shape's fields that were not numbers in full, as the arc's are told.
  QStringList notNumbers;
};

// The chosen shape of `arc`'s centre, radius, start and end, points, width
// and layer; lengths in `unit`. Marks the fields it could not read in full.
// Throws UserError, naming the field to change, for values the shape cannot
// be made of. Not for ShapeKind::Arc.
ShapeReading readShape(const ShapeDock& dock, const ArcRequest& arc, LengthUnit unit);

// The status line after the shape's Create: its warnings, and what it is
// made of; a coil's ends, length and estimated inductance.
QString shapeStatus(const ShapeRequest& request, const ShapeResult& result, const std::vector<ArcWarning>& warnings);

// "5 tracks, 1 via": what an add of records puts in.
QString recordsText(std::size_t tracks, std::size_t vias, std::size_t pads);

}  // namespace kelvane::ui

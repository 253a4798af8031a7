#pragma once

#include <QStringList>

class QPainter;

namespace kelvane::ui {

struct ViewTransform;

struct GridLabels {
  QStringList columns;  // the upright lines', left to right
  QStringList rows;     // the level lines', bottom to top
};

// Draws the grid in mils under the view, with the axes brighter and every
// line labelled with its exact value. The step is at least the minimum
// spacing on screen and fine enough for the coordinates' precision, then
// coarsened until the widest label fits between its lines.
GridLabels paintGrid(QPainter& painter, const ViewTransform& view);

}  // namespace kelvane::ui

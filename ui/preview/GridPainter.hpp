#pragma once

#include <QRegion>
#include <QStringList>
#include <vector>

#include "preview/PreviewGrid.hpp"

class QFontMetrics;
class QPainter;

namespace kelvane::ui {

struct ViewTransform;

struct GridLabels {
  QStringList columns;  // the upright lines', left to right
  QStringList rows;     // the level lines', bottom to top
  // The pixels the labels may touch. They stand at the canvas's bottom and
  // left edges, so that they do not move with the drawing as the view pans.
  QRegion area;
};

// The grid a view shows, laid out but not drawn yet.
struct GridLayout {
  GridStep step;
  std::vector<double> columnX;  // on screen, for each label of labels.columns
  std::vector<double> rowY;
  GridLabels labels;
  std::vector<bool> columnIsAxis;
  std::vector<bool> rowIsAxis;
};

// The grid in `unit` under the view, with the axes brighter and every line
// labelled with its exact value. The step is at least the minimum spacing on
// screen and fine enough for the coordinates' precision, then coarsened until
// the widest label fits between its lines.
GridLayout layOutGrid(const QFontMetrics& metrics, const ViewTransform& view, LengthUnit unit);
void paintGrid(QPainter& painter, const ViewTransform& view, const GridLayout& grid);
// Lays the grid out in the painter's font and draws it.
GridLabels paintGrid(QPainter& painter, const ViewTransform& view, LengthUnit unit);

}  // namespace kelvane::ui

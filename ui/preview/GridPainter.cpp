#include "preview/GridPainter.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "preview/ViewTransform.hpp"

namespace kelvane::ui {

namespace {

const QColor kGridLine(44, 54, 66);
const QColor kAxisLine(80, 96, 116);
const QColor kGridLabel(130, 145, 160);
constexpr double kMinimumGridSpacingPixels = 60;
constexpr double kLabelGapPixels = 12;
constexpr std::size_t kMostGridLines = 1000;
constexpr int kMostCoarsenings = 64;
// Where a label stands from its line, and how far about its glyphs its
// antialiasing may reach.
const QPointF kColumnLabelOffset(3, -4);
const QPointF kRowLabelOffset(3, -3);
constexpr int kLabelMarginPixels = 3;

int widestLabel(const std::vector<GridLine>& lines, GridStep step, const QFontMetrics& metrics) {
  int widest = 0;
  for (const GridLine& line : lines) {
    widest = std::max(widest, metrics.horizontalAdvance(gridLabel(line.multiple, step)));
  }
  return widest;
}

QRect labelRect(const QFontMetrics& metrics, const QString& label, QPointF baseline) {
  return QRectF(metrics.boundingRect(label))
      .translated(baseline)
      .toAlignedRect()
      .adjusted(-kLabelMarginPixels, -kLabelMarginPixels, kLabelMarginPixels, kLabelMarginPixels);
}

}  // namespace

GridLayout layOutGrid(const QFontMetrics& metrics, const ViewTransform& view, LengthUnit unit) {
  const double width = view.size.width();
  const double height = view.size.height();
  const MilPoint low = view.toMils(QPointF(0, height));
  const MilPoint high = view.toMils(QPointF(width, 0));
  const long double magnitude = std::max({std::fabs(low.x), std::fabs(high.x), std::fabs(low.y), std::fabs(high.y)});
  GridStep step =
      stepAtLeast(std::max<long double>(kMinimumGridSpacingPixels / view.scale, finestStepNear(magnitude)), unit);
  std::vector<GridLine> columns;
  for (int tries = 0; tries < kMostCoarsenings; ++tries) {
    columns = gridLinesBetween(low.x, high.x, step, kMostGridLines);
    if (widestLabel(columns, step, metrics) + kLabelGapPixels <= static_cast<double>(step.mils()) * view.scale) break;
    step = nextStep(step);
  }
  GridLayout grid;
  grid.step = step;
  for (const GridLine& line : columns) {
    const double x = view.toScreen({line.mils, view.centre.y}).x();
    grid.columnX.push_back(x);
    grid.columnIsAxis.push_back(line.multiple == 0);
    grid.labels.columns << gridLabel(line.multiple, step);
    grid.labels.area += labelRect(metrics, grid.labels.columns.back(), QPointF(x, height) + kColumnLabelOffset);
  }
  for (const GridLine& line : gridLinesBetween(low.y, high.y, step, kMostGridLines)) {
    const double y = view.toScreen({view.centre.x, line.mils}).y();
    grid.rowY.push_back(y);
    grid.rowIsAxis.push_back(line.multiple == 0);
    grid.labels.rows << gridLabel(line.multiple, step);
    grid.labels.area += labelRect(metrics, grid.labels.rows.back(), QPointF(0, y) + kRowLabelOffset);
  }
  return grid;
}

void paintGrid(QPainter& painter, const ViewTransform& view, const GridLayout& grid) {
  const double width = view.size.width();
  const double height = view.size.height();
  for (std::size_t i = 0; i < grid.columnX.size(); ++i) {
    const double x = grid.columnX[i];
    painter.setPen(grid.columnIsAxis[i] ? kAxisLine : kGridLine);
    painter.drawLine(QPointF(x, 0), QPointF(x, height));
    painter.setPen(kGridLabel);
    painter.drawText(QPointF(x, height) + kColumnLabelOffset, grid.labels.columns[static_cast<qsizetype>(i)]);
  }
  for (std::size_t i = 0; i < grid.rowY.size(); ++i) {
    const double y = grid.rowY[i];
    painter.setPen(grid.rowIsAxis[i] ? kAxisLine : kGridLine);
    painter.drawLine(QPointF(0, y), QPointF(width, y));
    painter.setPen(kGridLabel);
    painter.drawText(QPointF(0, y) + kRowLabelOffset, grid.labels.rows[static_cast<qsizetype>(i)]);
  }
}

GridLabels paintGrid(QPainter& painter, const ViewTransform& view, LengthUnit unit) {
  const GridLayout grid = layOutGrid(QFontMetrics(painter.font()), view, unit);
  paintGrid(painter, view, grid);
  return grid.labels;
}

}  // namespace kelvane::ui

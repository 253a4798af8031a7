#include "preview/GridPainter.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "preview/PreviewGrid.hpp"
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

int widestLabel(const std::vector<GridLine>& lines, GridStep step, const QFontMetrics& metrics) {
  int widest = 0;
  for (const GridLine& line : lines) {
    widest = std::max(widest, metrics.horizontalAdvance(gridLabel(line.multiple, step)));
  }
  return widest;
}

}  // namespace

GridLabels paintGrid(QPainter& painter, const ViewTransform& view) {
  const double width = view.size.width();
  const double height = view.size.height();
  const MilPoint low = view.toMils(QPointF(0, height));
  const MilPoint high = view.toMils(QPointF(width, 0));
  const long double magnitude = std::max({std::fabs(low.x), std::fabs(high.x), std::fabs(low.y), std::fabs(high.y)});
  GridStep step = stepAtLeast(std::max<long double>(kMinimumGridSpacingPixels / view.scale, finestStepNear(magnitude)));
  const QFontMetrics metrics(painter.font());
  std::vector<GridLine> columns;
  for (int tries = 0; tries < kMostCoarsenings; ++tries) {
    columns = gridLinesBetween(low.x, high.x, step, kMostGridLines);
    if (widestLabel(columns, step, metrics) + kLabelGapPixels <= static_cast<double>(step.mils()) * view.scale) break;
    step = nextStep(step);
  }
  GridLabels labels;
  for (const GridLine& line : columns) {
    const double x = view.toScreen({line.mils, view.centre.y}).x();
    painter.setPen(line.multiple == 0 ? kAxisLine : kGridLine);
    painter.drawLine(QPointF(x, 0), QPointF(x, height));
    painter.setPen(kGridLabel);
    labels.columns << gridLabel(line.multiple, step);
    painter.drawText(QPointF(x + 3, height - 4), labels.columns.back());
  }
  for (const GridLine& line : gridLinesBetween(low.y, high.y, step, kMostGridLines)) {
    const double y = view.toScreen({view.centre.x, line.mils}).y();
    painter.setPen(line.multiple == 0 ? kAxisLine : kGridLine);
    painter.drawLine(QPointF(0, y), QPointF(width, y));
    painter.setPen(kGridLabel);
    labels.rows << gridLabel(line.multiple, step);
    painter.drawText(QPointF(3, y - 3), labels.rows.back());
  }
  return labels;
}

}  // namespace kelvane::ui

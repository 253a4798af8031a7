#include "preview/EndMarkPainter.hpp"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "preview/ViewTransform.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct EndMarkPainter {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::EndMarkPainter)
};

const QColor kMark(255, 255, 255);
const QColor kEdge(0, 0, 0);
constexpr double kRingPixels = 2;
constexpr double kEdgePixels = 2;
// Between the ring and its word.
constexpr double kWordGap = 3;

QPointF screenPointOf(const ViewTransform& view, const BoardPoint& at) {
  return view.toScreen(MilPoint{static_cast<Extended>(at.x), static_cast<Extended>(at.y)});
}

// Edged first, then filled, so that the edge frames every stroke.
void drawEdged(QPainter& painter, const QPainterPath& path, double width) {
  painter.strokePath(path, QPen(kEdge, width + 2 * kEdgePixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.strokePath(path, QPen(kMark, width));
}

void drawWordEdged(QPainter& painter, const QPainterPath& word) {
  painter.strokePath(word, QPen(kEdge, 2 * kEdgePixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(word, kMark);
}

// The word's box just beyond the ring, in the direction away from `centre`.
QRectF wordBox(QPointF at, QPointF centre, QSizeF size) {
  QPointF away = at - centre;
  const double length = std::hypot(away.x(), away.y());
  away = length > 0 ? away / length : QPointF(1, 0);
  const double reach = kEndMarkRadius + kWordGap + std::fabs(away.x()) * size.width() / 2 +
                       std::fabs(away.y()) * size.height() / 2;
  QRectF box(QPointF(), size);
  box.moveCenter(at + away * reach);
  return box;
}

void paintEnd(QPainter& painter, const CoilEndFigure& end, const QString& word, QPointF centre,
              const ViewTransform& view, const QRectF& area) {
  const QPointF at = screenPointOf(view, end.at);
  QPainterPath ring;
  ring.addEllipse(at, kEndMarkRadius, kEndMarkRadius);
  drawEdged(painter, ring, kRingPixels);
  const QFontMetricsF metrics(painter.font());
  QRectF box = wordBox(at, centre, metrics.size(Qt::TextSingleLine, word));
  // A word that would leave the canvas is pulled back into it.
  box.moveLeft(std::clamp(box.left(), area.left(), std::max(area.left(), area.right() - box.width())));
  box.moveTop(std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() - box.height())));
  QPainterPath path;
  path.addText(box.left(), box.top() + metrics.ascent(), painter.font(), word);
  drawWordEdged(painter, path);
}

}  // namespace

void paintCoilEnds(QPainter& painter, const CoilEndMarks& ends, const LayerNumbers& hidden, const ViewTransform& view,
                   const QRectF& area) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  const QPointF centre = view.toScreen(ends.centre);
  if (!hidden.contains(ends.start.layer)) paintEnd(painter, ends.start, EndMarkPainter::tr("start"), centre, view, area);
  if (!hidden.contains(ends.finish.layer)) paintEnd(painter, ends.finish, EndMarkPainter::tr("end"), centre, view, area);
  painter.restore();
}

}  // namespace kelvane::ui

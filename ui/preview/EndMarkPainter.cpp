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
  const double reach =
      kEndMarkRadius + kWordGap + std::fabs(away.x()) * size.width() / 2 + std::fabs(away.y()) * size.height() / 2;
  QRectF box(QPointF(), size);
  box.moveCenter(at + away * reach);
  return box;
}

void paintRing(QPainter& painter, QPointF at) {
  QPainterPath ring;
  ring.addEllipse(at, kEndMarkRadius, kEndMarkRadius);
  drawEdged(painter, ring, kRingPixels);
}

// Two words that would overlap, as the ends of a coil whose ends are both
// outside do, are moved apart across, each to the side of its own ring.
void keepApart(QRectF& first, QPointF firstAt, QRectF& second, QPointF secondAt) {
  if (!first.intersects(second)) return;
  QRectF& left = firstAt.x() <= secondAt.x() ? first : second;
  QRectF& right = firstAt.x() <= secondAt.x() ? second : first;
  const double middle = (left.center().x() + right.center().x()) / 2;
  left.moveRight(middle - kWordGap / 2);
  right.moveLeft(middle + kWordGap / 2);
}

// A word that would leave the canvas is pulled back into it.
void paintWord(QPainter& painter, QRectF box, const QString& word, const QRectF& area) {
  box.moveLeft(std::clamp(box.left(), area.left(), std::max(area.left(), area.right() - box.width())));
  box.moveTop(std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() - box.height())));
  const QFontMetricsF metrics(painter.font());
  QPainterPath path;
  path.addText(box.left(), box.top() + metrics.ascent(), painter.font(), word);
  drawWordEdged(painter, path);
}

}  // namespace

std::pair<QRectF, QRectF> coilEndWordBoxes(QPointF startAt, QPointF endAt, QPointF centre, QSizeF startSize,
                                           QSizeF endSize) {
  QRectF startBox = wordBox(startAt, centre, startSize);
  QRectF endBox = wordBox(endAt, centre, endSize);
  keepApart(startBox, startAt, endBox, endAt);
  return {startBox, endBox};
}

void paintCoilEnds(QPainter& painter, const CoilEndMarks& ends, const LayerNumbers& hidden, const ViewTransform& view,
                   const QRectF& area) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  const QPointF centre = view.toScreen(ends.centre);
  const QFontMetricsF metrics(painter.font());
  const QString startWord = EndMarkPainter::tr("start");
  const QString endWord = EndMarkPainter::tr("end");
  const QPointF startAt = screenPointOf(view, ends.start.at);
  const QPointF endAt = screenPointOf(view, ends.finish.at);
  const bool startShown = !hidden.contains(ends.start.layer);
  const bool endShown = !hidden.contains(ends.finish.layer);
  const QSizeF startSize = metrics.size(Qt::TextSingleLine, startWord);
  const QSizeF endSize = metrics.size(Qt::TextSingleLine, endWord);
  // A word alone stays where its ring puts it.
  QRectF startBox = wordBox(startAt, centre, startSize);
  QRectF endBox = wordBox(endAt, centre, endSize);
  if (startShown && endShown) keepApart(startBox, startAt, endBox, endAt);
  if (startShown) {
    paintRing(painter, startAt);
    paintWord(painter, startBox, startWord, area);
  }
  if (endShown) {
    paintRing(painter, endAt);
    paintWord(painter, endBox, endWord, area);
  }
  painter.restore();
}

}  // namespace kelvane::ui

#include "preview/ClippedStroke.hpp"

#include <QPainter>

#include "preview/SegmentClipping.hpp"

namespace kelvane::ui {

void drawClippedPolyline(QPainter& painter, const QVector<QPointF>& points, double penWidth, const QRectF& canvas) {
  const double margin = penWidth / 2 + 2;
  const QRectF area = canvas.adjusted(-margin, -margin, margin, margin);
  if (points.size() == 1) {
    if (area.contains(points.front())) painter.drawPoint(points.front());
    return;
  }
  QVector<QPointF> visible;
  const auto flush = [&] {
    if (visible.size() > 1) painter.drawPolyline(visible.constData(), static_cast<int>(visible.size()));
    visible.clear();
  };
  for (qsizetype i = 1; i < points.size(); ++i) {
    QPointF a = points[i - 1];
    QPointF b = points[i];
    if (!clipSegment(a, b, area)) {
      flush();
      continue;
    }
    if (visible.isEmpty() || visible.back() != a) {
      flush();
      visible.append(a);
    }
    visible.append(b);
    if (b != points[i]) flush();
  }
  flush();
}

}  // namespace kelvane::ui

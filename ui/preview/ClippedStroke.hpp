#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>

class QPainter;

namespace kelvane::ui {

// Strokes the polyline with the painter's pen, cut to what can show on the
// canvas: each segment is clipped to the canvas widened by half the pen, and
// the runs that remain are drawn, so that a stroke reaching far away costs no
// more than a near one. A single point is drawn as a dot.
void drawClippedPolyline(QPainter& painter, const QVector<QPointF>& points, double penWidth, const QRectF& canvas);

}  // namespace kelvane::ui

#pragma once

#include <QPointF>
#include <QRectF>

namespace kelvane::ui {

// Cuts the segment from a to b down to its part inside `area` (Liang and
// Barsky's method), so that a stroke reaching far off the screen costs no
// more than a near one. False when no part of it is inside.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& area);

}  // namespace kelvane::ui

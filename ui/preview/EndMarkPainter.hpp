#pragma once

// A coil's two ends marked over its tracks: a ring round each end and its
// word, "start" or "end", white edged with black so that they read on every
// layer's colour and on the background.

#include "preview/CreateSource.hpp"
#include "preview/DrawingLayers.hpp"

#include <QRectF>
#include <utility>

class QPainter;

namespace kelvane::ui {

struct ViewTransform;

// The ring's radius in pixels, whatever the zoom.
inline constexpr double kEndMarkRadius = 7;

// An end on a hidden layer is not marked. Each word stands beyond its ring
// on the side away from the centre, where an outer end leads out and an
// inner one has the empty middle, kept within `area`.
void paintCoilEnds(QPainter& painter, const CoilEndMarks& ends, const LayerNumbers& hidden, const ViewTransform& view,
                   const QRectF& area);

// The boxes of the two words, of these sizes, for ends at these points on
// the screen: each beyond its ring away from the centre, moved apart across
// where they would overlap.
std::pair<QRectF, QRectF> coilEndWordBoxes(QPointF startAt, QPointF endAt, QPointF centre, QSizeF startSize,
                                           QSizeF endSize);

}  // namespace kelvane::ui

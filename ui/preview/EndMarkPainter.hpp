#pragma once

// A coil's two ends marked over its tracks: a ring round each end and its
// word, "start" or "end", white edged with black so that they read on every
// layer's colour and on the background.

#include "preview/CreateSource.hpp"
#include "preview/DrawingLayers.hpp"

class QPainter;
class QRectF;

namespace kelvane::ui {

struct ViewTransform;

// The ring's radius in pixels, whatever the zoom.
inline constexpr double kEndMarkRadius = 7;

// An end on a hidden layer is not marked. Each word stands beyond its ring
// on the side away from the centre, where an outer end leads out and an
// inner one has the empty middle, kept within `area`.
void paintCoilEnds(QPainter& painter, const CoilEndMarks& ends, const LayerNumbers& hidden, const ViewTransform& view,
                   const QRectF& area);

}  // namespace kelvane::ui

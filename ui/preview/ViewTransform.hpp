#pragma once

#include <QPointF>
#include <QSizeF>

#include "pcb/Point.hpp"

namespace kelvane::ui {

// Mils on the board to pixels on a canvas: Y up on the board, down on the
// screen. The centre is kept in extended precision, so that the difference of
// two coordinates far out is exact before it is scaled to pixels.
struct ViewTransform {
  MilPoint centre;     // shown at the middle of the canvas
  double scale = 0.1;  // pixels per mil
  QSizeF size;         // of the canvas

  QPointF toScreen(MilPoint mils) const {
    return {size.width() / 2 + static_cast<double>(mils.x - centre.x) * scale,
            size.height() / 2 - static_cast<double>(mils.y - centre.y) * scale};
  }
  MilPoint toMils(QPointF screen) const {
    return {centre.x + (screen.x() - size.width() / 2) / scale, centre.y - (screen.y() - size.height() / 2) / scale};
  }
};

}  // namespace kelvane::ui

#include "preview/ShapePainter.hpp"

#include <QPainter>

#include "preview/BoardPainter.hpp"

namespace kelvane::ui {

Board viasAndPadsOf(const TrackTextReading& reading) {
  Board items;
  items.vias = reading.vias;
  items.pads = reading.pads;
  return items;
}

void paintViasAndPads(QPainter& painter, const Board& items, const LayerNumbers& hidden, const ViewTransform& view) {
  if (items.vias.empty() && items.pads.empty()) return;
  paintBoard(painter, hidden.empty() ? items : withoutLayers(items, hidden), view);
}

}  // namespace kelvane::ui

#pragma once

#include <set>

#include "autotrax/model/Board.hpp"

namespace kelvane {
struct TrackChains;
}

namespace kelvane::ui {

// Layer numbers, in the layer table's order.
using LayerNumbers = std::set<int>;

// The layers of a board's records, its vias on Multi.
LayerNumbers layersOf(const Board& board);
// The layers of the tracks.
LayerNumbers layersOf(const TrackChains& chains);

// The board as the preview shows it: only the records on the layers not
// hidden, so that what is not drawn cannot be picked either. Its components
// all stay, so that each record keeps its component.
Board withoutLayers(const Board& board, const LayerNumbers& hidden);

}  // namespace kelvane::ui

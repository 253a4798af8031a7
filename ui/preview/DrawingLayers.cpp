#include "preview/DrawingLayers.hpp"

#include <vector>

#include "geometry/TrackChains.hpp"
#include "pcb/Layers.hpp"

namespace kelvane::ui {

namespace {

template <typename Record>
void addLayers(LayerNumbers& layers, const std::vector<Record>& records) {
  for (const Record& record : records) layers.insert(record.layer);
}

template <typename Record>
void dropHidden(std::vector<Record>& records, const LayerNumbers& hidden) {
  std::erase_if(records, [&hidden](const Record& record) { return hidden.contains(record.layer); });
}

}  // namespace

LayerNumbers layersOf(const Board& board) {
  LayerNumbers layers;
  addLayers(layers, board.tracks);
  addLayers(layers, board.arcs);
  addLayers(layers, board.pads);
  addLayers(layers, board.fills);
  addLayers(layers, board.strings);
  if (!board.vias.empty()) layers.insert(kMultiLayer);
  return layers;
}

LayerNumbers layersOf(const TrackChains& chains) {
  LayerNumbers layers;
  addLayers(layers, chains.chains);
  return layers;
}

Board withoutLayers(const Board& board, const LayerNumbers& hidden) {
  Board shown = board;
  dropHidden(shown.tracks, hidden);
  dropHidden(shown.arcs, hidden);
  dropHidden(shown.pads, hidden);
  dropHidden(shown.fills, hidden);
  dropHidden(shown.strings, hidden);
  if (hidden.contains(kMultiLayer)) shown.vias.clear();
  return shown;
}

}  // namespace kelvane::ui

#include "preview/LayerColours.hpp"

#include <array>

#include "pcb/Layers.hpp"

namespace kelvane::ui {

QColor layerColour(int layer) {
  static const std::array<QColor, kLayers.size()> colours{
      QColor(150, 150, 150),  // 0, names no layer
      QColor(220, 50, 40),    // Top
      QColor(230, 150, 40),   // 1st mid
      QColor(200, 200, 60),   // 2nd mid
      QColor(60, 190, 90),    // 3rd mid
      QColor(60, 180, 190),   // 4th mid
      QColor(60, 110, 230),   // Bottom
      QColor(240, 230, 90),   // Top Overlay
      QColor(200, 120, 220),  // Bottom Overlay
      QColor(120, 200, 120),  // Ground plane
      QColor(230, 110, 110),  // Power plane
      QColor(235, 235, 235),  // Board
      QColor(240, 80, 200),   // Keep out
      QColor(205, 125, 50),   // Multi: copper through every layer
  };
  const Layer* entry = LayerOf(layer);
  if (entry == nullptr) return QColor(120, 120, 120);
  return colours[static_cast<std::size_t>(entry->number)];
}

QColor previewBackground() { return QColor(16, 22, 30); }

}  // namespace kelvane::ui

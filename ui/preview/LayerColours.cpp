#include "preview/LayerColours.hpp"

#include <array>

#include "pcb/Layers.hpp"

namespace kelvane::ui {

QColor layerColour(int layer) {
  static const std::array<QColor, kLayers.size()> colours{
      QColor(150, 150, 150),  // 0, names no layer
      QColor(245, 90, 75),    // Top
      QColor(235, 160, 50),   // 1st mid
      QColor(170, 220, 60),   // 2nd mid
      QColor(70, 200, 110),   // 3rd mid
      QColor(70, 195, 205),   // 4th mid
      QColor(100, 150, 255),  // Bottom
      QColor(240, 230, 90),   // Top Overlay
      QColor(200, 120, 220),  // Bottom Overlay
      QColor(150, 225, 170),  // Ground plane
      QColor(240, 130, 130),  // Power plane
      QColor(235, 235, 235),  // Board
      QColor(240, 80, 200),   // Keep out
      QColor(180, 185, 200),  // Multi: copper through every layer
  };
  const Layer* entry = LayerOf(layer);
  if (entry == nullptr) return QColor(120, 120, 120);
  return colours[static_cast<std::size_t>(entry->number)];
}

QColor previewBackground() { return QColor(16, 22, 30); }

}  // namespace kelvane::ui

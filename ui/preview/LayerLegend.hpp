#pragma once

#include <QLabel>

#include "preview/DrawingLayers.hpp"

namespace kelvane::ui {

// The layers shown, each as a swatch of its colour on the canvas's background
// and its name from the layer table, in a line that wraps to the window.
class LayerLegend : public QLabel {
  Q_OBJECT

 public:
  explicit LayerLegend(QWidget* parent = nullptr);

  // Hidden while there are none.
  void showLayers(const LayerNumbers& layers);
};

}  // namespace kelvane::ui

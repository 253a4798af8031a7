#pragma once

#include <QMenu>

#include "preview/DrawingLayers.hpp"

namespace kelvane::ui {

// View > Layers: an item for each layer a board keeps, checked while the
// preview shows that layer.
class LayersMenu : public QMenu {
  Q_OBJECT

 public:
  explicit LayersMenu(const LayerNumbers& hidden, QWidget* parent = nullptr);

  LayerNumbers hiddenLayers() const;

 signals:
  void hiddenLayersChanged(const kelvane::ui::LayerNumbers& hidden);
};

}  // namespace kelvane::ui

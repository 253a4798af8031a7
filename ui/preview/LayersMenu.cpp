#include "preview/LayersMenu.hpp"

#include <QAction>

#include "pcb/Layers.hpp"
#include "wording/LayerNames.hpp"

namespace kelvane::ui {

LayersMenu::LayersMenu(const LayerNumbers& hidden, QWidget* parent) : QMenu(tr("&Layers"), parent) {
  setObjectName(QStringLiteral("layersMenu"));
  for (const Layer& layer : kLayers) {
    if (!layer.onBoard) continue;
    QAction* item = addAction(layerListItem(layer));
    item->setObjectName(QStringLiteral("layer%1Action").arg(layer.number));
    item->setData(layer.number);
    item->setCheckable(true);
    item->setChecked(!hidden.contains(layer.number));
    connect(item, &QAction::toggled, this, [this] { emit hiddenLayersChanged(hiddenLayers()); });
  }
}

LayerNumbers LayersMenu::hiddenLayers() const {
  LayerNumbers hidden;
  for (const QAction* item : actions()) {
    if (!item->isChecked()) hidden.insert(item->data().toInt());
  }
  return hidden;
}

}  // namespace kelvane::ui

#include "preview/HiddenLayersSetting.hpp"

#include <QSettings>
#include <QStringList>

#include "pcb/Layers.hpp"

namespace kelvane::ui {

namespace {
const QString kKey = QStringLiteral("preview/hiddenLayers");
}  // namespace

LayerNumbers savedHiddenLayers() {
  LayerNumbers hidden;
  for (const QString& text : QSettings().value(kKey).toStringList()) {
    bool read = false;
    const int layer = text.toInt(&read);
    if (read && IsBoardLayer(layer)) hidden.insert(layer);
  }
  return hidden;
}

void saveHiddenLayers(const LayerNumbers& hidden) {
  QStringList texts;
  for (int layer : hidden) texts << QString::number(layer);
  QSettings().setValue(kKey, texts);
}

}  // namespace kelvane::ui

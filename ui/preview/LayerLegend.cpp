#include "preview/LayerLegend.hpp"

#include <QStringList>

#include "pcb/Layers.hpp"
#include "preview/LayerColours.hpp"
#include "wording/LayerNames.hpp"

namespace kelvane::ui {

LayerLegend::LayerLegend(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::RichText);
  setWordWrap(true);
  hide();
}

// Blanks inside an entry do not break, so that a line breaks only between
// entries.
void LayerLegend::showLayers(const LayerNumbers& layers) {
  QStringList entries;
  for (int layer : layers) {
    const QString name = IsBoardLayer(layer) ? layerName(*LayerOf(layer)) : tr("layer %1").arg(layer);
    entries << QStringLiteral("<span style=\"background-color:%1; color:%2\">&nbsp;&#9632;&nbsp;</span>&nbsp;%3")
                   .arg(previewBackground().name(), layerColour(layer).name(),
                        name.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")));
  }
  setText(entries.join(QStringLiteral("&nbsp;&nbsp; ")));
  setVisible(!layers.empty());
}

}  // namespace kelvane::ui

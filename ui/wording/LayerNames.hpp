#pragma once

// The layers' names as the window shows them, in the user's language: the
// core's table names them in English, which the PCB text never holds, so
// the names are the window's own to translate.

#include <QString>

#include "pcb/Layers.hpp"

namespace kelvane::ui {

// "Top": the layer's name after its number in the layer list.
QString layerName(const Layer& layer);

// "1 - Top": the layer as an item of the window's layer list.
QString layerListItem(const Layer& layer);

}  // namespace kelvane::ui

#pragma once

#include <QColor>

namespace kelvane::ui {

// The colour a layer's tracks are drawn in, roughly as board editors show them.
QColor layerColour(int layer);

}  // namespace kelvane::ui

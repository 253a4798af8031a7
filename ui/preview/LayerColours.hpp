#pragma once

#include <QColor>

namespace kelvane::ui {

// The colour a layer's tracks are drawn in, roughly as board editors show them.
QColor layerColour(int layer);
// The canvas's, which the layers' colours stand out on.
QColor previewBackground();

}  // namespace kelvane::ui

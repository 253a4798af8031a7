#pragma once

#include <QColor>

namespace kelvane::ui {

// The colour a layer's tracks are drawn in, roughly as board editors show them:
// each far from the others, and light enough that even muted on a board it
// has a contrast of 3:1 on the background.
QColor layerColour(int layer);
// The canvas's, which the layers' colours stand out on.
QColor previewBackground();

}  // namespace kelvane::ui

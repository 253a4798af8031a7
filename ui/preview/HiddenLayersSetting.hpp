#pragma once

#include "preview/DrawingLayers.hpp"

namespace kelvane::ui {

// The layers the user hid in the preview, kept in the program's settings
// from one run to the next. Only layers a board keeps are read back.
LayerNumbers savedHiddenLayers();
void saveHiddenLayers(const LayerNumbers& hidden);

}  // namespace kelvane::ui

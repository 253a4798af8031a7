#pragma once

// The Shape window's steps that the window tests share, each taken with the
// keys and the mouse as a user takes it.

#include <vector>

#include "operations/RequestReading.hpp"
#include "support/UiTestSupport.hpp"

class QComboBox;

namespace kelvane::ui::testing {

// View > Shape, then the shape chosen from the keyboard, as far down the
// list as it stands.
void ChooseShape(const Program& program, ShapeKind shape);

// The item at `index` of a list box, chosen from the keyboard.
void ChooseItem(QComboBox* choice, int index);

// Exactly `layers` ticked in the coil's list of copper layers, in that order
// from the top: each moved up with Move up, ticked or unticked with Space.
void ChooseCoilLayers(const Program& program, const std::vector<int>& layers);

}  // namespace kelvane::ui::testing

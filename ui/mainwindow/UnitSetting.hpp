#pragma once

#include "arc/ArcTypes.hpp"

namespace kelvane::ui {

// The unit the fields' lengths were last shown in, kept in the settings
// from one run to the next; mils until one is chosen.
LengthUnit savedUnit();
void saveUnit(LengthUnit unit);

}  // namespace kelvane::ui

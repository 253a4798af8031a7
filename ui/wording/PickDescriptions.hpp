#pragma once

// What a click in the preview picked, as the status line names it in the
// user's language: "pad 1 of U1", "via", "U1 (dip(8))".

#include <QString>

#include "geometry/BoardPicking.hpp"

namespace kelvane::ui {

QString pickDescription(const BoardPick& pick);

}  // namespace kelvane::ui

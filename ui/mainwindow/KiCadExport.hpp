#pragma once

#include <optional>
#include <string>

#include "arc/ArcTypes.hpp"

namespace kelvane::ui {

// The KiCad board of the arc of the last successful Create, with the fields
// as they were read then. Throws std::runtime_error, saying why, when there
// has been none or its layer has no KiCad counterpart.
std::string kiCadBoardOf(const std::optional<ArcParameters>& createdArc);

}  // namespace kelvane::ui

#pragma once

#include <functional>
#include <string_view>

#include "core/ArcTypes.hpp"

namespace kelvane::cli {

// Generates the arc's PCB text, each line followed by CR LF, and hands it to
// `emit` in chunks as it is made, so memory stays flat whatever N is. On a
// floating-point error the lines made before it are emitted, then it rethrows.
void StreamArcText(const ArcParameters& arc, const std::function<void(std::string_view)>& emit);

}  // namespace kelvane::cli

#pragma once

#include <functional>
#include <string_view>

#include "core/ArcTypes.hpp"

namespace kelvane {

// Generates the arc's whole PCB text, each line followed by lineBreak, and
// hands it to `emit` in chunks as it is made, so that memory stays flat
// whatever the number of points. On a floating-point error the lines made
// before it are handed over, then the error is rethrown; there is no closing
// line then.
void GeneratePcbText(const ArcParameters& arc, std::string_view lineBreak,
                     const std::function<void(std::string_view)>& emit);

}  // namespace kelvane

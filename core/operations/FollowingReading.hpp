#pragma once

// The requests of copper that follows a board's own from their fields: a
// fence of vias beside a run of its tracks, teardrops where its tracks end
// on pads and vias.

#include <span>
#include <string_view>

#include "operations/FieldReader.hpp"

namespace kelvane {

// From new copper to the board's other copper, edge to edge, where none is
// given: 8 mil, about 0.2 mm, what board makers' least clearances mostly
// allow with room to spare.
inline constexpr Extended kDefaultClearance = 8;

FenceShape ReadFence(FieldReader& reader);
TeardropShape ReadTeardrops(FieldReader& reader);

// The words of a fence's side, in the order the window offers them.
std::span<const std::string_view> SideWords();

}  // namespace kelvane

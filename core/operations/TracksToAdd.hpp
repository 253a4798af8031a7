#pragma once

#include <string_view>

#include "operations/Request.hpp"

namespace kelvane {

// The tracks of a PCB text that is to go into a board or onto the clipboard
// as it is, edits and all, such as the code window holds (lines ending in
// LF). Throws std::runtime_error, saying why, when the text does not read
// whole, holds vias or pads, or holds no track: half a text would make half
// a board.
TrackList TracksToAdd(std::string_view text);

}  // namespace kelvane

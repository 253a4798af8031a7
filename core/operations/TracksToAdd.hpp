#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pcb/Track.hpp"

namespace kelvane {

// The tracks of a PCB text that is to go into a board or onto the clipboard,
// as the code window holds it (lines ending in LF). Throws
// std::runtime_error, saying why, when the text does not read whole or
// holds no track: half a text would make half a board.
std::vector<TrackSegment> TracksToAdd(std::string_view text);

// Their "FT" records as a board file has them, with CR LF line ends.
std::string TrackRecordsForBoard(const std::vector<TrackSegment>& tracks);

}  // namespace kelvane

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "arc/ArcTypes.hpp"
#include "autotrax/Board.hpp"

namespace kelvane {

// The "FT" records of tracks, each line followed by lineEnd.
std::string TrackRecords(std::span<const TrackSegment> tracks, std::string_view lineEnd);

// The board's text with `records` just before its closing "ENDPCB", every
// other byte as it was. `board` is the reading of `text`, which read whole.
std::string InsertBeforeClosing(std::string_view text, const Board& board, std::string_view records);

}  // namespace kelvane

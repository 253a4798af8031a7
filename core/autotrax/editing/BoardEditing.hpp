#pragma once

#include <span>
#include <string>
#include <string_view>

#include "arc/ArcTypes.hpp"
#include "autotrax/model/Board.hpp"

namespace kelvane {

// The "FT" records of tracks, each line followed by lineEnd.
std::string TrackRecords(std::span<const TrackSegment> tracks, std::string_view lineEnd);

// The board as it reads once the tracks' records, `recordBytes` long, stand
// just before its closing line: the same board with the tracks after its
// own and the closing line moved down, without reading the text again.
Board WithTracksBeforeClosing(Board board, std::span<const TrackSegment> tracks, std::size_t recordBytes);

}  // namespace kelvane

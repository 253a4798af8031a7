#pragma once

#include <span>
#include <string>
#include <string_view>

#include "autotrax/model/Board.hpp"
#include "autotrax/reader/RecordStreamReader.hpp"
#include "pcb/Track.hpp"

namespace kelvane {

// The "FT" records of tracks, each line followed by lineEnd.
std::string TrackRecords(std::span<const TrackSegment> tracks, std::string_view lineEnd);

// The board as it reads once `records`, `recordBytes` long, stand just
// before its closing line: the same board with those records after its own
// and the closing line moved down, without reading the text again.
Board WithRecordsBeforeClosing(Board board, const StreamedRecords& records, std::size_t recordBytes);

}  // namespace kelvane

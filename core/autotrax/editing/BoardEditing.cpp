#include "autotrax/editing/BoardEditing.hpp"

#include "autotrax/writer/PcbText.hpp"

namespace kelvane {

std::string TrackRecords(std::span<const TrackSegment> tracks, std::string_view lineEnd) {
  std::string records;
  PcbTextWriter writer(records, lineEnd);
  for (const TrackSegment& track : tracks) writer.Track(track);
  return records;
}

Board WithTracksBeforeClosing(Board board, std::span<const TrackSegment> tracks, std::size_t recordBytes) {
  std::size_t line = board.closingLine;
  for (const TrackSegment& track : tracks) {
    board.tracks.push_back({track, {{line, line + 1}}});
    line += 2;
  }
  board.closingLine = line;
  board.closingOffset += recordBytes;
  return board;
}

}  // namespace kelvane

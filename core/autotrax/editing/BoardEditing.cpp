#include "autotrax/editing/BoardEditing.hpp"

#include "autotrax/writer/PcbText.hpp"

namespace kelvane {

namespace {

// The records' lines counted on from where the closing line stood.
template <typename Record>
void AppendMoved(std::vector<Record>& to, const std::vector<Record>& records, std::size_t linesBefore) {
  for (Record record : records) {
    record.place.CountLinesOn(linesBefore);
    to.push_back(std::move(record));
  }
}

}  // namespace

std::string TrackRecords(std::span<const TrackSegment> tracks, std::string_view lineEnd) {
  std::string records;
  PcbTextWriter writer(records, lineEnd);
  for (const TrackSegment& track : tracks) writer.Track(track);
  return records;
}

Board WithRecordsBeforeClosing(Board board, const StreamedRecords& records, std::size_t recordBytes) {
  const std::size_t linesBefore = board.closingLine - 1;
  AppendMoved(board.tracks, records.tracks, linesBefore);
  AppendMoved(board.vias, records.vias, linesBefore);
  AppendMoved(board.pads, records.pads, linesBefore);
  board.closingLine += records.lines;
  board.closingOffset += recordBytes;
  return board;
}

}  // namespace kelvane

#include "autotrax/BoardEditing.hpp"

#include "autotrax/PcbText.hpp"

namespace kelvane {

std::string TrackRecords(std::span<const TrackSegment> tracks, std::string_view lineEnd) {
  std::string records;
  PcbTextWriter writer(records, lineEnd);
  for (const TrackSegment& track : tracks) writer.Track(track);
  return records;
}

std::string InsertBeforeClosing(std::string_view text, const Board& board, std::string_view records) {
  std::string edited;
  edited.reserve(text.size() + records.size());
  edited.append(text.substr(0, board.closingOffset)).append(records).append(text.substr(board.closingOffset));
  return edited;
}

}  // namespace kelvane

#pragma once

// Moving one end of a track record in a board's text, every other byte of
// the text as it is: the two numbers of that end are replaced, in place.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

// Bytes [offset, offset + length) of a text to become `text`.
struct TextEdit {
  std::size_t offset = 0;
  std::size_t length = 0;
  std::string text;
};

enum class TrackEnd { First, Second };  // X1 Y1, X2 Y2

// An end of the board's track number `track` moved to `to`, as its model
// has it once the track's text is edited so.
struct TrackEndMove {
  std::size_t track = 0;
  TrackEnd end = TrackEnd::First;
  BoardPoint to;
};
void MoveTrackEnd(Board& board, const TrackEndMove& move);

// The edits that move that end of the track record standing on `lines` of
// the board's text to `to`, its data on its own line or after the keyword.
std::vector<TextEdit> MoveTrackEnd(std::string_view text, const LineSpan& lines, TrackEnd end, const BoardPoint& to);

// The same for several records, found in one pass over the text; the edits
// in the order of the records' lines.
struct TrackEndChange {
  LineSpan lines;
  TrackEnd end = TrackEnd::First;
  BoardPoint to;
};
std::vector<TextEdit> MoveTrackEnds(std::string_view text, std::vector<TrackEndChange> changes);

}  // namespace kelvane

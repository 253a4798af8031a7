#pragma once

// Reads a whole board in the Autotrax text form, every record kind, its
// components and nets, as far as Board holds them.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "autotrax/model/LineNote.hpp"

namespace kelvane {

struct BoardReading {
  Board board;
  // Every line that keeps the text from being a whole board. A board with
  // any is refused for adding to.
  std::vector<LineNote> problems;
};

BoardReading ReadBoard(std::string_view text);

// How a large text is read: in parts on `threads` threads at once (0 for
// one to a processor), none smaller than `smallestPart` bytes. The reading
// is the same however it is split.
struct ReadingSplit {
  unsigned threads = 0;
  std::size_t smallestPart = std::size_t{1} << 18;
};
BoardReading ReadBoardInParts(std::string_view text, const ReadingSplit& split);

// Checks a board as ReadBoard does, with the same problems, in one pass
// that keeps none of its records: the reading's board has only the version,
// the closing line and the line end, all an add needs. Each free track is
// handed to `onFreeTrack`, where given, as it is read.
BoardReading CheckBoard(std::string_view text, const std::function<void(const TrackSegment&)>& onFreeTrack = {});

// "line 12: not a record" for the first problem, for a message.
std::string FirstProblem(const BoardReading& reading);

}  // namespace kelvane

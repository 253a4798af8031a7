#pragma once

// Reads a whole board in the Autotrax text form, every record kind, its
// components and nets, as far as Board holds them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "autotrax/Board.hpp"
#include "autotrax/LineNote.hpp"

namespace kelvane {

struct BoardReading {
  Board board;
  // Every line that keeps the text from being a whole board. A board with
  // any is refused for adding to.
  std::vector<LineNote> problems;
};

BoardReading ReadBoard(std::string_view text);

// Checks a board as ReadBoard does, with the same problems, in one pass
// that keeps none of its records: the reading's board has only the version,
// the closing line and the line end, all an add needs. Each free track is
// handed to `onFreeTrack`, where given, as it is read.
BoardReading CheckBoard(std::string_view text, const std::function<void(const TrackSegment&)>& onFreeTrack = {});

// "line 12: not a record" for the first problem, for a message.
std::string FirstProblem(const BoardReading& reading);

}  // namespace kelvane

#pragma once

// Reads a whole board in the Autotrax text form, every record kind, its
// components and nets, as far as Board holds them.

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

// "line 12: not a record" for the first problem, for a message.
std::string FirstProblem(const BoardReading& reading);

}  // namespace kelvane

#pragma once

#include "autotrax/Board.hpp"

namespace kelvane {

struct BoardBox {
  long double left = 0, bottom = 0, right = 0, top = 0;
  bool empty = true;
};

// How far the board's records reach, their widths and sizes included.
BoardBox BoardExtent(const Board& board);
// The same for the records of one component (an index into Board::components).
BoardBox ComponentExtent(const Board& board, int component);

}  // namespace kelvane

#pragma once

#include "autotrax/model/Board.hpp"
#include "pcb/Box.hpp"

namespace kelvane {

// How far the board's records reach, their widths and sizes included.
MilBox BoardExtent(const Board& board);
// The same for the records of one component (an index into Board::components).
MilBox ComponentExtent(const Board& board, int component);

}  // namespace kelvane

#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "autotrax/Board.hpp"

namespace kelvane {

// A board file that cannot be used: what() names the file and the reason,
// such as the first line that does not read.
class BoardError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BoardFile {
  std::string bytes;
  Board board;
};

// Reads and checks a board file. Throws FileError when it cannot be read and
// BoardError when it is not a regular file or does not read whole.
BoardFile ReadBoardFile(const std::string& path);

using ByteSink = std::function<void(std::string_view)>;

// Replaces the board file, safely and whole, with its own bytes and, just
// before its closing line, whatever `writeRecords` hands to the sink it is
// given. Should writeRecords throw, the board is left as it was.
void AddRecordsToBoardFile(const std::string& path, const BoardFile& board,
                           const std::function<void(const ByteSink& write)>& writeRecords);

}  // namespace kelvane

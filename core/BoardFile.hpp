#pragma once

#include <stdexcept>
#include <string>

#include "core/Board.hpp"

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

}  // namespace kelvane

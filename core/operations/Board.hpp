#pragma once

// Opening a board and adding tracks to it: the records go in just before
// its closing line, with its line ends, and every other byte stays.

#include <span>
#include <stdexcept>
#include <string>

#include "autotrax/Board.hpp"
#include "operations/ArcText.hpp"
#include "pcb/Track.hpp"

namespace kelvane {

// A board file that cannot be used: what() names the file and the reason,
// such as the first line that does not read.
class BoardError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BoardFile {
  std::string path;
  std::string bytes;
  Board board;
};

// Reads and checks a board. Throws FileError when it cannot be read and
// BoardError when it is not a regular file or does not read whole.
BoardFile OpenBoard(const std::string& path);

// Adds the arc's tracks, made straight into the board file, as kelvane-arc
// does: the warnings of the values first, then the board is read and
// replaced whole. Should the making fail, the board is left as it was.
ArcTextResult AddArcToBoard(const std::string& path, const ArcRequest& request, const WarningSink& warn = {});

// Adds the tracks to the board as it was opened, and gives the board as it
// now is.
Board AddTracksToBoard(const BoardFile& opened, std::span<const TrackSegment> tracks);

}  // namespace kelvane

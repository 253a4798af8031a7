#pragma once

// A board read in parts, one after another in the text, joined into the
// reading of the whole: each part's line numbers and component indices
// counted on from those before it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "autotrax/reader/BoardParser.hpp"
#include "autotrax/reader/BoardReader.hpp"

namespace kelvane {

struct BoardPart {
  PartReading read;         // line numbers counted from the part's first line
  std::size_t linesBefore;  // the text's lines before that line
};

// The first part gives the version, the last the closing line and the line
// end before it. The parts' records are moved out of them. A text of more
// than kMostBoardLines lines is refused.
BoardReading JoinBoardParts(std::vector<BoardPart>& parts);

// The parts' free tracks' keys, moved out of them, sorted on a thread for
// each part.
std::vector<std::uint64_t> JoinFreeTrackKeys(std::vector<BoardPart>& parts);

}  // namespace kelvane

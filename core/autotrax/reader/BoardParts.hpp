#pragma once

// A board read in parts, one after another in the text, joined into the
// reading of the whole: each part's line numbers and component indices
// counted on from those before it.

#include <cstddef>
#include <vector>

#include "autotrax/reader/BoardReader.hpp"

namespace kelvane {

struct BoardPart {
  BoardReading reading;     // line numbers counted from the part's first line
  std::size_t linesBefore;  // the text's lines before that line
};

// The first part gives the version, the last the closing line and the line
// end before it.
BoardReading JoinBoardParts(std::vector<BoardPart> parts);

}  // namespace kelvane

#pragma once

// Trimming a corner's legs back to its arc: on each leg, the one free track
// that runs along it from the corner has its corner end moved to where the
// arc meets that leg, as the arc's own end is rounded.

#include <vector>

#include "autotrax/editing/TrackEndEdit.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/Request.hpp"

namespace kelvane {

// The edits of the board's text as read, in their order, and the same moves
// of its model.
struct CornerTrim {
  std::vector<TextEdit> edits;
  std::vector<TrackEndMove> moves;
};

// The corners' legs trimmed together, in one pass over the board, the edits
// in their order in its text. Throws BoardError, naming the board and the
// leg, when a leg has no such track on the arc's layer, or more than one, or
// one that ends before the arc meets it.
CornerTrim TrimCorners(const BoardFile& opened, const std::vector<CornerShape>& corners);

}  // namespace kelvane

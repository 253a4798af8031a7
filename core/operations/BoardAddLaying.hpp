#pragma once

// What an add does to a board as read: the shape laid on its tracks where it
// is picked on them, the edits of the board's own text (a corner's or a
// bus's trimmed legs, a meander's track shortened to where it begins) and
// the records that go in before the closing line.

#include "operations/BoardChanges.hpp"
#include "operations/CornerTrim.hpp"

namespace kelvane {

struct LaidAdd {
  Request records;
  CornerTrim edits;
  // What the shape warns of as laid, which its records no longer tell.
  std::vector<ArcWarning> warnings;
};

// `request` as it writes its records into the board; throws BoardError where
// the board refuses it, naming the track.
LaidAdd LayAdd(const Request& request, const BoardFile& opened);

// Whether laying the shape needs the board's bytes and its whole model.
bool ChangesBoardText(const ShapeRequest& shape);

}  // namespace kelvane

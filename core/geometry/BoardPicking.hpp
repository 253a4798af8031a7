#pragma once

// What a click on a board picks: the pad, via or component under the point,
// and the centre to put an arc on.

#include <optional>
#include <string>

#include "autotrax/model/Board.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

enum class PickKind { Pad, Via, Component };

// What was picked, by kind and names, for a front end to word: a pad's
// name and its component's designator (none for a free pad), a component's
// designator and pattern, nothing for a via.
struct BoardPick {
  PickKind kind = PickKind::Pad;
  BoardPoint centre;
  std::string name;  // the pad's "1", the component's "U1"
  std::string of;    // the pad's component "U1", the component's pattern "dip(8)"
  friend bool operator==(const BoardPick&, const BoardPick&) = default;
};

// The centre of a component: the middle of its pads' extent, or its
// reference point when it has no pads.
BoardPoint ComponentCentre(const Board& board, int component);

// The pad or via under the point (within `tolerance` mils of its edge), the
// one whose centre is nearest if several are; else the component whose
// records' extent holds the point. Pads and vias come before components.
std::optional<BoardPick> PickAt(const Board& board, MilPoint at, Extended tolerance);

}  // namespace kelvane

#pragma once

// What a click on a board picks: the pad, via or component under the point,
// and the centre to put an arc on.

#include <optional>
#include <string>

#include "autotrax/Board.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

enum class PickKind { Pad, Via, Component };

struct BoardPick {
  PickKind kind = PickKind::Pad;
  BoardPoint centre;
  std::string description;  // "pad 1 of U1", "via", "U1 (dip(8))"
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

#pragma once

// What a click near two tracks' shared end picks: the corner they make, to
// round with an arc tangent to both.

#include <cstdint>
#include <optional>

#include "autotrax/model/Board.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

struct CornerPick {
  BoardPoint corner;  // the end the two tracks share
  BoardPoint from;    // the first track's other end, in the board's order
  BoardPoint to;      // the second's
  std::int32_t layer = 0;
  std::optional<std::int32_t> width;  // the two tracks', where they agree
  friend bool operator==(const CornerPick&, const CornerPick&) = default;
};

// The end within `tolerance` mils of `at` that exactly two free tracks of
// one layer share, neither of them of zero length; the nearest if several
// are. Where more tracks meet, or a component's, there is no corner to round.
std::optional<CornerPick> PickCorner(const Board& board, MilPoint at, Extended tolerance);

}  // namespace kelvane

#pragma once

// A piece of a path of tracks: straight, or a bend as the arc engine takes
// it, each from one point to the next.

#include <optional>

#include "arc/ArcTypes.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

struct PathPiece {
  MilPoint from;
  MilPoint to;
  std::optional<ArcParameters> bend;
};

}  // namespace kelvane

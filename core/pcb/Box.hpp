#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "pcb/Point.hpp"

namespace kelvane {

// An upright box in mils, Y up: empty until something is taken in, its edges
// then the farthest of all that was.
struct MilBox {
  Extended left = std::numeric_limits<Extended>::infinity();
  Extended bottom = std::numeric_limits<Extended>::infinity();
  Extended right = -std::numeric_limits<Extended>::infinity();
  Extended top = -std::numeric_limits<Extended>::infinity();

  bool Empty() const { return left > right; }
  bool Holds(MilPoint p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  MilPoint Middle() const { return {(left + right) / 2, (bottom + top) / 2}; }

  // The point and as far about it as the half sizes reach, whatever their sign.
  void Include(MilPoint centre, Extended halfX = 0, Extended halfY = 0) {
    halfX = std::fabs(halfX);
    halfY = std::fabs(halfY);
    left = std::min(left, centre.x - halfX);
    right = std::max(right, centre.x + halfX);
    bottom = std::min(bottom, centre.y - halfY);
    top = std::max(top, centre.y + halfY);
  }
  void Include(const MilBox& other) {
    left = std::min(left, other.left);
    right = std::max(right, other.right);
    bottom = std::min(bottom, other.bottom);
    top = std::max(top, other.top);
  }

  friend bool operator==(const MilBox&, const MilBox&) = default;
};

}  // namespace kelvane

#pragma once

#include <cmath>
#include <cstdint>

#include "numbers/Extended.hpp"

namespace kelvane {

// One straight track as it is written: the newly computed point first, the
// previous point second.
struct TrackSegment {
  std::int64_t x1 = 0;
  std::int64_t y1 = 0;
  std::int64_t x2 = 0;
  std::int64_t y2 = 0;
  std::int32_t width = 0;
  std::int32_t layer = 0;

  friend bool operator==(const TrackSegment&, const TrackSegment&) = default;
};

// A track's length as written, between its two rounded ends.
inline Extended LengthOf(const TrackSegment& track) {
  const Extended dx = static_cast<Extended>(track.x1) - static_cast<Extended>(track.x2);
  const Extended dy = static_cast<Extended>(track.y1) - static_cast<Extended>(track.y2);
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace kelvane

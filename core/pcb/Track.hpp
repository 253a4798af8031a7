#pragma once

#include <cstdint>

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

}  // namespace kelvane

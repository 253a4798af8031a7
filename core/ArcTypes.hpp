#pragma once

#include <cstdint>

#include "core/Extended.hpp"

namespace kelvane {

// The inputs of one generation. Lengths are in thousandths of an inch, angles
// in degrees clockwise from +Y.
struct ArcParameters {
  Extended centreX = 0;
  Extended centreY = 0;
  Extended startAngle = 0;
  Extended endAngle = 0;
  Extended radius = 0;
  std::int32_t points = 0;
  std::int32_t width = 0;
  std::int32_t layer = -1;
};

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

struct ArcPoint {
  Extended x = 0;
  Extended y = 0;
};

}  // namespace kelvane

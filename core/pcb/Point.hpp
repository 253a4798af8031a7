#pragma once

// A point on the board, one type for each unit it is counted in. Y is up.

#include <cstdint>

#include "numbers/Extended.hpp"

namespace kelvane {

// In mils, not rounded: exact for every 64-bit coordinate, as the arc's
// points are computed and as the preview places its view.
struct MilPoint {
  Extended x = 0;
  Extended y = 0;
};

// In whole mils, as the PCB text writes a coordinate.
struct BoardPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// Exactly, as every 64-bit integer is an Extended.
constexpr MilPoint MilPointOf(BoardPoint point) {
  return {static_cast<Extended>(point.x), static_cast<Extended>(point.y)};
}

// In whole nanometres, as a KiCad board writes a coordinate.
struct NanometrePoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const NanometrePoint&, const NanometrePoint&) = default;
};

}  // namespace kelvane

#pragma once

#include <cstdint>

#include "numbers/Extended.hpp"
#include "numbers/Lengths.hpp"
#include "pcb/Track.hpp"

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

}  // namespace kelvane

// From a point to a segment, as the clearances of new copper and the picking
// of a board's tracks measure it: right to the mil wherever the board's
// 64-bit coordinates put them, worked out here with the segment upright.

#include <gtest/gtest.h>

#include <cstdint>

#include "geometry/CopperGap.hpp"

namespace kelvane {
namespace {

struct Case {
  const char* name;
  Extended y;  // of the segment from (0, y) to (1000, y)
  Extended x, above;  // the point, and how far above the segment it stands
};

TEST(CopperGap, DistanceToASegmentIsRightWhereverTheBoardIs) {
  const Extended far = 0x1p57L;  // a double holds every 32nd mil there
  for (const Case& c : {Case{"near the origin", 0, 500, 20}, Case{"beyond an end", 0, 1010, 20},
                        Case{"far from the origin", far, 500, 20}, Case{"far, just above", far, 500, 15},
                        Case{"far and below", -far, 500, -7}}) {
    SCOPED_TRACE(c.name);
    const MilPoint a{0, c.y}, b{1000, c.y}, p{c.x, c.y + c.above};
    const Extended beyond = c.x > 1000 ? c.x - 1000 : 0;
    EXPECT_NEAR(static_cast<double>(DistanceToSegment(p, a, b)),
                std::hypot(static_cast<double>(beyond), static_cast<double>(c.above)), 1e-6);
    const MilPoint nearest = NearestOnSegment(p, a, b);
    EXPECT_EQ(nearest.y, c.y);
    EXPECT_EQ(nearest.x, c.x > 1000 ? 1000 : c.x);
  }
}

}  // namespace
}  // namespace kelvane

// Running out of memory told with what the shape would have made: the
// count in groups of three digits, and what it counts.

#include <gtest/gtest.h>

#include <string>

#include "operations/MemoryShortfall.hpp"

namespace kelvane {
namespace {

struct GroupCase {
  std::int64_t number;
  const char* grouped;
};

class DigitGroupsTest : public testing::TestWithParam<GroupCase> {};

TEST_P(DigitGroupsTest, PartsEveryThreeDigitsFromTheRight) {
  EXPECT_EQ(DigitGroups(GetParam().number), GetParam().grouped);
}

INSTANTIATE_TEST_SUITE_P(Numbers, DigitGroupsTest,
                         testing::Values(GroupCase{0, "0"}, GroupCase{999, "999"}, GroupCase{1000, "1 000"},
                                         GroupCase{100000, "100 000"}, GroupCase{2000000000, "2 000 000 000"},
                                         GroupCase{-12345, "-12 345"}, GroupCase{-123, "-123"},
                                         GroupCase{INT64_MAX, "9 223 372 036 854 775 807"}));

ArcParameters ArcOfPoints(std::int32_t points) {
  ArcParameters arc;
  arc.endAngle = 360;
  arc.radius = 100;
  arc.points = points;
  return arc;
}

TEST(NotEnoughMemoryReason, CountsAnArcsPoints) {
  EXPECT_EQ(NotEnoughMemoryReason(ArcOfPoints(2000000000)), "not enough memory to make 2 000 000 000 points");
  EXPECT_EQ(NotEnoughMemoryReason(ArcOfPoints(1)), "not enough memory to make 1 point");
}

TEST(NotEnoughMemoryReason, CountsARingsPoints) {
  RingShape ring;
  ring.arc = ArcOfPoints(48);
  EXPECT_EQ(NotEnoughMemoryReason(ring), "not enough memory to make 48 points");
}

// As the code window counts a coil's chords: three turns of 24 on each of
// two layers, and two more a layer for its ends.
TEST(NotEnoughMemoryReason, CountsACoilsChordsOnAllItsLayers) {
  CoilParameters coil;
  coil.turns = 3;
  coil.pointsPerTurn = 24;
  coil.layers = {1, 6};
  EXPECT_EQ(NotEnoughMemoryReason(coil), "not enough memory to make 148 chords");
}

TEST(NotEnoughMemoryReason, CountsTheTracksGiven) {
  EXPECT_EQ(NotEnoughMemoryReason(TrackList{{TrackSegment{}}}), "not enough memory to make 1 track");
  EXPECT_EQ(NotEnoughMemoryReason(TrackList{{TrackSegment{}, TrackSegment{}}}), "not enough memory to make 2 tracks");
}

}  // namespace
}  // namespace kelvane

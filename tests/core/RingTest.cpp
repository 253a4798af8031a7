// Vias and pads on an arc's points: where they stand and when they overlap.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shapes/Ring.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

ArcParameters Arc(Extended start, Extended end, Extended radius, std::int32_t points) {
  ArcParameters arc;
  arc.centreX = 1234.5L;
  arc.centreY = -777.25L;
  arc.startAngle = start;
  arc.endAngle = end;
  arc.radius = radius;
  arc.points = points;
  arc.width = 10;
  arc.layer = 1;
  return arc;
}

std::vector<BoardPoint> RingCentres(const ArcParameters& arc) {
  std::vector<BoardPoint> centres;
  GenerateRingPoints(arc, [&](const MilPoint& point) { centres.push_back(RoundedPoint(point)); });
  return centres;
}

// Where the tracks' ends are: each track's new point, the first track's
// being the start point.
std::vector<BoardPoint> TrackEnds(const ArcParameters& arc) {
  std::vector<BoardPoint> ends;
  GenerateArc(arc, [&](const TrackSegment& track) { ends.push_back({track.x1, track.y1}); });
  return ends;
}

struct RingCase {
  const char* name;
  ArcParameters arc;
  bool lastIsFirst;
  friend void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }
};

class RingPoints : public testing::TestWithParam<RingCase> {};

// On the tracks' ends as written; a whole turn's last point, which is its
// first, once.
TEST_P(RingPoints, AreTheTracksEndsOnce) {
  std::vector<BoardPoint> expected = TrackEnds(GetParam().arc);
  if (GetParam().lastIsFirst) {
    EXPECT_EQ(expected.back(), expected.front());
    expected.pop_back();
  }
  EXPECT_EQ(RingCentres(GetParam().arc), expected);
}

INSTANTIATE_TEST_SUITE_P(Arcs, RingPoints,
                         testing::Values(RingCase{"Quarter", Arc(0, 90, 500, 7), false},
                                         RingCase{"AnticlockwiseCrossingZero", Arc(30, -200, 321.7L, 13), false},
                                         RingCase{"WholeTurn", Arc(10, 370, 250, 12), true},
                                         RingCase{"WholeTurnAnticlockwise", Arc(0, -360, 250, 9), true},
                                         RingCase{"MoreThanATurn", Arc(0, 400, 250, 10), false}),
                         testing_support::CaseName());

TEST(RingPoints, ViasAndPadsTakeTheirSizesRoundedAndPadsTheirNumbers) {
  EXPECT_EQ(ViaAt({10, -20}, {39.5L, 20.5L}), (Via{10, -20, 40, 20}));
  EXPECT_EQ(PadAt({10, -20}, {60.4L, 80.6L, 2, 0}, 6, 12), (Pad{10, -20, 60, 81, 2, 0, 6, "12"}));
}

struct OverlapCase {
  const char* name;
  ArcParameters arc;
  RingReach reach;
  std::string warning;  // empty for none
  friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

class RingOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(RingOverlap, IsToldWithTheMostPointsThatAvoidIt) {
  const std::optional<ArcWarning> warning = RingOverlapWarning(GetParam().arc, GetParam().reach);
  EXPECT_EQ(warning ? warning->text : "", GetParam().warning);
}

constexpr RingReach kVias40{40, "vias", "diameter"};

// On the true circle 200 sin(180 / N) >= 40 up to N = 15; the distances are
// those of the centres rounded, worked out apart from the program.
INSTANTIATE_TEST_SUITE_P(
    Rings, RingOverlap,
    testing::Values(
        OverlapCase{"ApartIsNotTold", Arc(0, 360, 100, 15), kVias40, ""},
        OverlapCase{"WholeTurn", Arc(0, 360, 100, 16), kVias40,
                    "neighbouring vias overlap: their centres stand 38.6 mils apart, less than their diameter of 40 "
                    "mils; 15 points or fewer avoid that"},
        OverlapCase{"PadsByTheirLargerSize", Arc(0, 90, 100, 4), RingReach{60, "pads", "larger size"},
                    "neighbouring pads overlap: their centres stand 38.6 mils apart, less than their larger size of 60 "
                    "mils; 2 points or fewer avoid that"},
        OverlapCase{
            "OnePointIsTheMost", Arc(0, 90, 100, 2), RingReach{100, "pads", "larger size"},
            "neighbouring pads overlap: their centres stand 75.8 mils apart, less than their larger size of 100 "
            "mils; 1 point avoids that"},
        OverlapCase{
            "NoCountAvoidsIt", Arc(0, 90, 10, 3), kVias40,
            "neighbouring vias overlap: their centres stand 4.2 mils apart, less than their diameter of 40 mils"}),
    testing_support::CaseName());

// The count told is the largest whose rounded centres keep apart, for many
// radii and sizes.
TEST(RingOverlap, TheCountToldIsTheLargestThatKeepsApart) {
  for (const Extended radius : {57.3L, 100.0L, 333.3L, 1250.0L}) {
    for (const std::int64_t diameter : {13, 40, 97}) {
      ArcParameters arc = Arc(17, 377, radius, 2000);
      const std::optional<ArcWarning> warning = RingOverlapWarning(arc, {diameter, "vias", "diameter"});
      ASSERT_TRUE(warning.has_value());
      ASSERT_EQ(warning->values.size(), 4u) << warning->text;
      arc.points = std::stoi(warning->values[3]);
      EXPECT_GE(ClosestNeighbours(arc).value(), diameter) << warning->text;
      ++arc.points;
      EXPECT_LT(ClosestNeighbours(arc).value(), diameter) << warning->text;
    }
  }
}

}  // namespace
}  // namespace kelvane

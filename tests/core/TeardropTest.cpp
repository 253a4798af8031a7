// Teardrops where a board's tracks end on pads and vias of several sizes,
// entering at several angles: each a fan of strokes of the track's width
// from a point on the track to within the pad, the outer two tangent to
// the pad's circle so that the taper's edges run from the track's edges to
// the pad's; never twice on a junction; a junction crowded by another track
// skipped and told.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "autotrax/editing/BoardEditing.hpp"
#include "autotrax/reader/BoardReader.hpp"
#include "geometry/BoardIndex.hpp"
#include "geometry/Teardrops.hpp"
#include "support/BentRoute.hpp"

namespace kelvane {
namespace {

using testing_support::DistanceToRoute;

// A rounded end is within half a mil each way of where it was worked out.
constexpr double kRounding = 0.75;

struct Junction {
  const char* name;
  double x, y;        // the pad's centre, where the track ends
  double radius;      // of the circle within the pad the taper meets
  double farX, farY;  // the track's other end
  int width, layer;
};

// A round pad through all layers, a rectangle on the top entered at 30
// degrees, a via entered at 135 degrees on the bottom.
const std::vector<Junction> kJunctions{{"round pad", 1000, 1000, 30, 1400, 1000, 10, 1},
                                       {"rectangular pad", 2000, 1000, 25, 2260, 1150, 12, 1},
                                       {"via", 3000, 1000, 20, 2800, 1200, 8, 6}};

const std::string kRecords =
    "FP\r\n1000 1000 60 60 1 30 1 13\r\n1\r\nFT\r\n1000 1000 1400 1000 10 1 1\r\n"
    "FP\r\n2000 1000 80 50 2 0 1 1\r\n2\r\nFT\r\n2260 1150 2000 1000 12 1 1\r\n"
    "FV\r\n3000 1000 40 20\r\nFT\r\n3000 1000 2800 1200 8 6 1\r\n"
    // A pad whose track has another running 38 mil from its centre line.
    "FP\r\n4000 1000 60 60 1 30 1 13\r\n4\r\nFT\r\n4000 1000 4400 1000 10 1 1\r\n"
    "FT\r\n3900 1038 4100 1038 10 1 1\r\n";

Board BoardOf(const std::string& records) {
  const BoardReading reading = ReadBoard("PCB FILE 4\r\n" + records + "ENDPCB\r\n");
  EXPECT_TRUE(reading.problems.empty());
  return reading.board;
}

TeardropsOnBoard Laid(const Board& board, TeardropValues values = {}) {
  if (values.clearance == 0) values.clearance = 8;
  return LayTeardrops(board, BoardIndex(board), values);
}

// From the line through a and b to the point.
double DistanceToLine(double px, double py, double ax, double ay, double bx, double by) {
  return std::fabs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / std::hypot(bx - ax, by - ay);
}

TEST(Teardrops, WidenEachTrackToItsPadWithEdgesTangentToIt) {
  const TeardropsOnBoard drops = Laid(BoardOf(kRecords));
  EXPECT_EQ(drops.made, kJunctions.size());
  // Each teardrop's strokes share their tip, the first end of each.
  std::map<std::pair<std::int64_t, std::int64_t>, std::vector<TrackSegment>> byTip;
  for (const TrackSegment& stroke : drops.tracks) byTip[{stroke.x1, stroke.y1}].push_back(stroke);
  ASSERT_EQ(byTip.size(), kJunctions.size());
  for (const Junction& junction : kJunctions) {
    SCOPED_TRACE(junction.name);
    const auto on = std::ranges::find_if(byTip, [&](const auto& entry) {
      return DistanceToRoute(static_cast<double>(entry.first.first), static_cast<double>(entry.first.second),
                             {{std::llround(junction.x), std::llround(junction.y)},
                              {std::llround(junction.farX), std::llround(junction.farY)}}) <= kRounding;
    });
    ASSERT_NE(on, byTip.end()) << "no teardrop's tip on the track";
    const std::vector<TrackSegment>& strokes = on->second;
    ASSERT_GE(strokes.size(), 3U);
    // The default length: the pad's size, the circle's diameter, along the track.
    EXPECT_NEAR(std::hypot(static_cast<double>(on->first.first) - junction.x,
                           static_cast<double>(on->first.second) - junction.y),
                2 * junction.radius, kRounding);
    const double inner = junction.radius - junction.width / 2.0;
    double leastAngle = INFINITY, mostAngle = -INFINITY;
    const TrackSegment *first = nullptr, *last = nullptr;
    const double towards = std::atan2(static_cast<double>(on->first.second) - junction.y,
                                      static_cast<double>(on->first.first) - junction.x);
    for (const TrackSegment& stroke : strokes) {
      EXPECT_EQ(stroke.width, junction.width);
      EXPECT_EQ(stroke.layer, junction.layer);
      const double ex = static_cast<double>(stroke.x2) - junction.x, ey = static_cast<double>(stroke.y2) - junction.y;
      // Its round end reaches the pad's edge and no further.
      EXPECT_NEAR(std::hypot(ex, ey), inner, kRounding);
      const double angle = std::remainder(std::atan2(ey, ex) - towards, 2 * std::numbers::pi);
      if (angle < leastAngle) {
        leastAngle = angle;
        first = &stroke;
      }
      if (angle > mostAngle) {
        mostAngle = angle;
        last = &stroke;
      }
    }
    // The outer strokes' edges, half a width out, touch the pad's circle.
    for (const TrackSegment* outer : {first, last}) {
      EXPECT_NEAR(DistanceToLine(junction.x, junction.y, static_cast<double>(outer->x1), static_cast<double>(outer->y1),
                                 static_cast<double>(outer->x2), static_cast<double>(outer->y2)) +
                      junction.width / 2.0,
                  junction.radius, 1.0);
    }
    // Neighbouring pad ends no further apart than a width: no gap between strokes.
    std::vector<double> angles;
    for (const TrackSegment& stroke : strokes) {
      const double angle =
          std::atan2(static_cast<double>(stroke.y2) - junction.y, static_cast<double>(stroke.x2) - junction.x);
      angles.push_back(std::remainder(angle - towards, 2 * std::numbers::pi));
    }
    std::ranges::sort(angles);
    for (std::size_t k = 1; k < angles.size(); ++k)
      EXPECT_LE((angles[k] - angles[k - 1]) * inner, junction.width + 1.5);
  }
  ASSERT_EQ(drops.skipped.size(), 1U);
  EXPECT_EQ(drops.skipped[0].why, TeardropSkip::Crowded);
  EXPECT_EQ(drops.skipped[0].at, (BoardPoint{4000, 1000}));
}

TEST(Teardrops, AreTheSameOnManyThreads) {
  TeardropValues many;
  many.threads = 8;
  const TeardropsOnBoard one = Laid(BoardOf(kRecords));
  const TeardropsOnBoard eight = Laid(BoardOf(kRecords), many);
  EXPECT_EQ(eight.tracks, one.tracks);
  EXPECT_EQ(eight.made, one.made);
}

TEST(Teardrops, AreNeverMadeTwiceOnAJunction) {
  const TeardropsOnBoard first = Laid(BoardOf(kRecords));
  const TeardropsOnBoard second = Laid(BoardOf(kRecords + TrackRecords(first.tracks, "\r\n")));
  EXPECT_EQ(second.made, 0U);
  EXPECT_TRUE(second.tracks.empty());
  std::size_t already = 0;
  for (const SkippedJunction& junction : second.skipped) already += junction.why == TeardropSkip::AlreadyThere;
  EXPECT_EQ(already, kJunctions.size());
}

TEST(Teardrops, AtAPointOnlyThatPadsJunctions) {
  TeardropValues values;
  values.at = MilPoint{2010, 1005};
  const TeardropsOnBoard drops = Laid(BoardOf(kRecords), values);
  EXPECT_EQ(drops.made, 1U);
  EXPECT_TRUE(drops.skipped.empty());
  for (const TrackSegment& stroke : drops.tracks) EXPECT_EQ(stroke.width, 12);
}

TEST(Teardrops, InAnAreaOnlyThePadsAndViasWhoseCentresItHolds) {
  TeardropValues values;
  MilBox area;
  area.Include(MilPoint{1900, 1100});
  area.Include(MilPoint{3100, 900});  // the rectangular pad and the via
  values.within = area;
  const TeardropsOnBoard drops = Laid(BoardOf(kRecords), values);
  EXPECT_EQ(drops.made, 2U);
  EXPECT_TRUE(drops.skipped.empty());
}

// A via in the pad, and a pad the track runs over, are its own copper.
TEST(Teardrops, CopperTouchingThePadOrTheTrackDoesNotCrowdIt) {
  const TeardropsOnBoard drops =
      Laid(BoardOf("FP\r\n0 0 60 60 1 30 1 13\r\n1\r\nFV\r\n0 0 40 20\r\nFT\r\n0 0 400 0 10 1 1\r\n"
                   "FP\r\n80 0 50 50 1 25 1 13\r\n2\r\n"));
  EXPECT_GE(drops.made, 1U);
  for (const SkippedJunction& junction : drops.skipped) EXPECT_NE(junction.why, TeardropSkip::Crowded);
}

// A pad 2^57 mil from the origin, where a double holds only every 32nd mil:
// the strokes still run from the tip on the track to within the pad.
TEST(Teardrops, FarFromTheOriginEndWithinThePad) {
  const std::int64_t far = std::int64_t{1} << 57;
  const std::string farText = std::to_string(far);
  const TeardropsOnBoard drops = Laid(BoardOf("FP\r\n0 " + farText + " 60 60 1 30 1 13\r\n1\r\nFT\r\n0 " + farText +
                                              " 400 " + farText + " 10 1 1\r\n"));
  EXPECT_EQ(drops.made, 1U);
  ASSERT_GE(drops.tracks.size(), 3U);
  for (const TrackSegment& stroke : drops.tracks) {
    EXPECT_EQ(stroke.x1, 60);
    EXPECT_EQ(stroke.y1, far);
    // 30 less half the width, from the pad's centre.
    EXPECT_NEAR(std::hypot(static_cast<double>(stroke.x2), static_cast<double>(stroke.y2 - far)), 25, kRounding)
        << stroke.x2 << ":" << stroke.y2 - far << " from the centre";
  }
}

TEST(Teardrops, APadNoWiderThanItsTrackIsSkipped) {
  const TeardropsOnBoard drops = Laid(BoardOf("FV\r\n0 0 10 5\r\nFT\r\n0 0 300 0 12 1 1\r\n"));
  EXPECT_EQ(drops.made, 0U);
  ASSERT_EQ(drops.skipped.size(), 1U);
  EXPECT_EQ(drops.skipped[0].why, TeardropSkip::NoRoom);
}

}  // namespace
}  // namespace kelvane

// A fence of vias beside a run of a board's tracks: its vias at the pitch
// along each side's offset path and at the offset from the run's centre
// line, its ends an offset short of the run's, round a closed run evenly;
// those that would come within the clearance of other copper left out and
// counted. The lengths are worked out here from the route's own points.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "autotrax/reader/BoardReader.hpp"
#include "geometry/BoardIndex.hpp"
#include "geometry/ViaFence.hpp"
#include "support/BentRoute.hpp"

namespace kelvane {
namespace {

using testing_support::BentRoutePoints;
using testing_support::DistanceToRoute;
using testing_support::OpenSideVias;
using testing_support::RoutePoint;
using testing_support::RouteRecords;
using testing_support::SideLength;

constexpr double kOffset = 40;
constexpr double kPitch = 50;
// A via's centre is rounded to whole mils: half a mil each way.
constexpr double kRounding = 0.71;

Board BoardOf(const std::string& records) {
  const BoardReading reading = ReadBoard("PCB FILE 4\r\n" + records + "ENDPCB\r\n");
  EXPECT_TRUE(reading.problems.empty());
  return reading.board;
}

FenceValues Values(MilPoint along, FenceSide side = FenceSide::Both) {
  FenceValues values;
  values.along = along;
  values.diameter = 24;
  values.drill = 12;
  values.spacing = {kPitch, kOffset, side};
  values.clearance = 8;
  return values;
}

FenceOnBoard Laid(const Board& board, const FenceValues& values) {
  return LayFenceOnBoard(board, BoardIndex(board), values);
}

// Left of the route's nearest segment, going from its first point.
bool LeftOfRoute(const Via& via, const std::vector<RoutePoint>& points) {
  double nearest = INFINITY;
  bool left = false;
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const double single =
        DistanceToRoute(static_cast<double>(via.x), static_cast<double>(via.y), {points[k], points[k + 1]});
    if (single >= nearest) continue;
    nearest = single;
    const double cross = static_cast<double>(points[k + 1].x - points[k].x) * static_cast<double>(via.y - points[k].y) -
                         static_cast<double>(points[k + 1].y - points[k].y) * static_cast<double>(via.x - points[k].x);
    left = cross > 0;
  }
  return left;
}

TEST(ViaFence, StandsAtTheOffsetAndThePitchOnBothSidesOfABentRoute) {
  const std::vector<RoutePoint> route = BentRoutePoints();
  const FenceOnBoard fence = Laid(BoardOf(RouteRecords(route, 10, 1)), Values({1500, 1000}));
  EXPECT_TRUE(fence.leftOut.empty());
  EXPECT_FALSE(fence.closed);
  EXPECT_EQ(fence.runTracks, route.size() - 1);
  // The route turns left: its left side is the inside of the bend.
  std::vector<Via> left, right;
  for (const Via& via : fence.vias) (LeftOfRoute(via, route) ? left : right).push_back(via);
  EXPECT_EQ(left.size(), OpenSideVias(SideLength(route, true, kOffset), kOffset, kPitch));
  EXPECT_EQ(right.size(), OpenSideVias(SideLength(route, false, kOffset), kOffset, kPitch));
  EXPECT_EQ(left.size() + right.size(), fence.vias.size());
  for (const Via& via : fence.vias) {
    EXPECT_NEAR(DistanceToRoute(static_cast<double>(via.x), static_cast<double>(via.y), route), kOffset, kRounding)
        << via.x << ":" << via.y;
    EXPECT_EQ(via.diameter, 24);
    EXPECT_EQ(via.drill, 12);
  }
  // Each side's vias in turn along it, a pitch apart: the straight line
  // between neighbours is within a hundredth of the path between them here.
  for (const std::vector<Via>* side : {&left, &right}) {
    for (std::size_t k = 1; k < side->size(); ++k) {
      const Via& a = (*side)[k - 1];
      const Via& b = (*side)[k];
      EXPECT_NEAR(std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y)), kPitch, 1.5)
          << "between " << a.x << ":" << a.y << " and " << b.x << ":" << b.y;
    }
    // Neither end nearer the route's end than the offset.
    EXPECT_GE(static_cast<double>(side->front().x), 1000 + kOffset - kRounding);
    EXPECT_LE(static_cast<double>(side->back().y), 2500 - kOffset + kRounding);
  }
}

TEST(ViaFence, OneSideAlone) {
  const std::vector<RoutePoint> route = BentRoutePoints();
  const Board board = BoardOf(RouteRecords(route, 10, 1));
  const FenceOnBoard left = Laid(board, Values({2500, 2000}, FenceSide::Left));
  const FenceOnBoard right = Laid(board, Values({2500, 2000}, FenceSide::Right));
  EXPECT_EQ(left.vias.size(), OpenSideVias(SideLength(route, true, kOffset), kOffset, kPitch));
  EXPECT_EQ(right.vias.size(), OpenSideVias(SideLength(route, false, kOffset), kOffset, kPitch));
  for (const Via& via : left.vias) EXPECT_TRUE(LeftOfRoute(via, route));
  for (const Via& via : right.vias) EXPECT_FALSE(LeftOfRoute(via, route));
}

// A via at (1500, 1045) beside the first straight's inside, a round pad of
// 40 at (2560, 2000) beside the last straight's outside, and a track on
// the bottom layer crossing under the bend: a through via meets them all.
TEST(ViaFence, LeavesOutAndCountsTheViasWithinTheClearanceOfOtherCopper) {
  const std::vector<RoutePoint> route = BentRoutePoints();
  const std::string others =
      "FV\r\n1500 1045 30 15\r\nFP\r\n2560 2000 40 40 1 20 1 13\r\n1\r\nFT\r\n2280 1000 2580 1300 12 6 1\r\n";
  const Board board = BoardOf(RouteRecords(route, 10, 1) + others);
  const FenceOnBoard fence = Laid(board, Values({1500, 1000}));
  const FenceOnBoard clear = Laid(BoardOf(RouteRecords(route, 10, 1)), Values({1500, 1000}));
  EXPECT_EQ(fence.vias.size() + fence.leftOut.size(), clear.vias.size());
  ASSERT_FALSE(fence.leftOut.empty());
  bool nearVia = false, nearPad = false, nearTrack = false;
  for (const LeftOutVia& via : fence.leftOut) {
    nearVia = nearVia || (via.near == BoardItem::Via);
    nearPad = nearPad || (via.near == BoardItem::Pad && via.layer == 13);
    nearTrack = nearTrack || (via.near == BoardItem::Track && via.layer == 6);
  }
  EXPECT_TRUE(nearVia && nearPad && nearTrack);
  // Edge to edge, worked out here: none of those laid is within 8 mil.
  for (const Via& via : fence.vias) {
    const auto x = static_cast<double>(via.x), y = static_cast<double>(via.y);
    EXPECT_GE(std::hypot(x - 1500, y - 1045) - 15 - 12, 8) << x << ":" << y;
    EXPECT_GE(std::hypot(x - 2560, y - 2000) - 20 - 12, 8) << x << ":" << y;
    EXPECT_GE(DistanceToRoute(x, y, {{2280, 1000}, {2580, 1300}}) - 6 - 12, 8) << x << ":" << y;
  }
}

// A square of 1000 run anticlockwise: the inside's path is 4 (1000 - 2 O)
// long, the outside's 4000 + 2 pi O; each goes round at the pitch or a
// little under it.
TEST(ViaFence, GoesEvenlyRoundAClosedRun) {
  const std::vector<RoutePoint> square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
  const FenceOnBoard fence = Laid(BoardOf(RouteRecords(square, 10, 1)), Values({500, 0}));
  EXPECT_TRUE(fence.closed);
  std::size_t inside = 0;
  for (const Via& via : fence.vias) {
    if (via.x > 0 && via.x < 1000 && via.y > 0 && via.y < 1000) ++inside;
    EXPECT_NEAR(DistanceToRoute(static_cast<double>(via.x), static_cast<double>(via.y), square), kOffset, kRounding);
  }
  const auto evenly = [](double length) { return static_cast<std::size_t>(std::ceil(length / kPitch)); };
  EXPECT_EQ(inside, evenly(4 * (1000 - 2 * kOffset)));
  EXPECT_EQ(fence.vias.size() - inside, evenly(4000 + 2 * std::numbers::pi * kOffset));
}

// A straight track wrapped: one loop about it, 2 L + 2 pi O long, round at
// the pitch or a little under it, the vias beyond its ends on half circles.
TEST(ViaFence, WrapsRoundTheEndsOfAnOpenRun) {
  const std::vector<RoutePoint> track{{0, 0}, {1000, 0}};
  FenceValues values = Values({500, 0});
  values.spacing.wrap = true;
  const FenceOnBoard fence = Laid(BoardOf(RouteRecords(track, 10, 1)), values);
  EXPECT_EQ(fence.vias.size(), static_cast<std::size_t>(std::ceil((2000 + 2 * std::numbers::pi * kOffset) / kPitch)));
  std::size_t beyond = 0;
  for (const Via& via : fence.vias) {
    EXPECT_NEAR(DistanceToRoute(static_cast<double>(via.x), static_cast<double>(via.y), track), kOffset, kRounding);
    beyond += via.x < 0 || via.x > 1000;
  }
  EXPECT_GE(beyond, 2U);
}

// A run 2^57 mil from the origin, where a double holds only every 32nd
// mil: the vias stand at the offset all the same, the format's coordinates
// being whole 64-bit mils wherever they are.
TEST(ViaFence, StandsAtTheOffsetFarFromTheOrigin) {
  const std::int64_t far = std::int64_t{1} << 57;
  const std::string farText = std::to_string(far);
  const Board board = BoardOf("FT\r\n0 " + farText + " 1000 " + farText + " 10 1 1\r\n");
  const FenceOnBoard fence = Laid(board, Values({500, static_cast<Extended>(far)}));
  ASSERT_EQ(fence.vias.size(), 2 * OpenSideVias(1000, kOffset, kPitch));
  for (const Via& via : fence.vias) {
    EXPECT_TRUE(via.y == far + 40 || via.y == far - 40) << via.x << ":" << via.y - far << " from the run";
    EXPECT_GE(via.x, 40);
    EXPECT_LE(via.x, 960);
  }
}

// There too, a via 20 mil above where the fence's left side stands, 3 mil
// from a fence via's edge, leaves that via out.
TEST(ViaFence, LeavesOutAViaTooNearOtherCopperFarFromTheOrigin) {
  const std::int64_t far = std::int64_t{1} << 57;
  const Board board = BoardOf("FT\r\n0 " + std::to_string(far - 40) + " 1000 " + std::to_string(far - 40) +
                              " 10 1 1\r\nFV\r\n500 " + std::to_string(far + 20) + " 10 5\r\n");
  const FenceOnBoard fence = Laid(board, Values({500, static_cast<Extended>(far - 40)}, FenceSide::Left));
  ASSERT_EQ(fence.leftOut.size(), 1U);
  EXPECT_EQ(fence.leftOut[0].at.x, 500);
  EXPECT_EQ(fence.leftOut[0].at.y, far);
  EXPECT_EQ(fence.leftOut[0].near, BoardItem::Via);
  EXPECT_EQ(fence.vias.size() + 1, OpenSideVias(1000, kOffset, kPitch));
}

TEST(ViaFence, IsRefusedWithoutATrackOrWithTooSmallAnOffset) {
  const Board board = BoardOf(RouteRecords(BentRoutePoints(), 10, 1));
  try {
    Laid(board, Values({1500, 1100}));
    ADD_FAILURE() << "no track at 1500:1100";
  } catch (const FenceRefused& refused) {
    EXPECT_EQ(refused.cause(), FenceRefused::Cause::NoTrack);
    EXPECT_STREQ(refused.what(), "no copper track is at 1500:1100");
  }
  FenceValues tight = Values({1500, 1000});
  tight.spacing.offset = 24;  // 5 + 12 + 8 = 25 needed
  try {
    Laid(board, tight);
    ADD_FAILURE() << "an offset of 24";
  } catch (const FenceRefused& refused) {
    EXPECT_EQ(refused.cause(), FenceRefused::Cause::OffsetTooSmall);
    EXPECT_STREQ(refused.what(),
                 "puts the vias within the clearance of the track they follow: at least 25 mil is needed");
  }
}

}  // namespace
}  // namespace kelvane

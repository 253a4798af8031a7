// A via fence and teardrops added by kelvane-arc to boards pcb-rnd made from
// its own footprints, with a bent route (straight, a quarter circle of
// chords, straight) put in beside one of its pads as another program would
// add it: pcb-rnd reads every via and track back, the vias stand at the
// offset from the route, those near the pad are left out and counted, and
// a second run of teardrops adds nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "autotrax/reader/BoardReader.hpp"
#include "interop/PcbRndBoardTest.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "pcb/Layers.hpp"
#include "support/BentRoute.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using namespace testing_support;

constexpr double kOffset = 40;
constexpr double kPitch = 50;

// The first pad through all layers of the board as pcb-rnd made it.
BoardPad FirstThroughPad(const std::string& bytes) {
  const BoardReading reading = ReadBoard(bytes);
  const auto pad = std::ranges::find(reading.board.pads, kMultiLayer, &BoardPad::layer);
  EXPECT_NE(pad, reading.board.pads.end());
  return *pad;
}

// The bent route moved so that the pad stands 55 mil right of its first
// straight, where the fence's right side passes over it.
std::vector<RoutePoint> RouteBeside(const BoardPad& pad) {
  std::vector<RoutePoint> route = BentRoutePoints();
  for (RoutePoint& point : route) {
    point.x += pad.x - 1500;
    point.y += pad.y + 55 - 1000;
  }
  return route;
}

// "12 vias beside 18 tracks": the number before `words` in the notes, or -1.
long Told(const std::string& err, const std::string& words) {
  std::smatch match;
  if (!std::regex_search(err, match, std::regex("note: (\\d+) " + words))) return -1;
  return std::stol(match[1]);
}

// The padstacks of `after` that `before` has not, each as often as it has more.
std::vector<ImportedPadstack> NewPadstacks(const PcbRndImport& before, const PcbRndImport& after) {
  std::vector<ImportedPadstack> added;
  std::vector<bool> matched(before.padstacks.size(), false);
  for (const ImportedPadstack& stack : after.padstacks) {
    bool found = false;
    for (std::size_t k = 0; k < before.padstacks.size() && !found; ++k) {
      const ImportedPadstack& old = before.padstacks[k];
      if (!matched[k] && std::fabs(old.x - stack.x) + std::fabs(old.y - stack.y) < 0.01 && old.hole == stack.hole) {
        matched[k] = found = true;
      }
    }
    if (!found) added.push_back(stack);
  }
  return added;
}

class FollowingOnAPcbRndBoard : public PcbRndBoardTest {
 protected:
  // pcb-rnd's reading of the board as it is now, in a folder of its own.
  PcbRndImport Imported(const std::string& name) const {
    const std::string folder = dir_.File(name);
    std::filesystem::create_directory(folder);
    return ImportWithPcbRnd(Board(), folder);
  }
};

TEST_F(FollowingOnAPcbRndBoard, FenceViasStandAtTheOffsetAndPcbRndReadsEveryOne) {
  const BoardPad pad = FirstThroughPad(made_);
  const std::vector<RoutePoint> route = RouteBeside(pad);
  WriteBytes(Board(), InsertedBeforeClosing(made_, RouteRecords(route, 10, 1)));
  const PcbRndImport before = Imported("before");
  ASSERT_TRUE(before.ran) << before.log;
  const std::string along = std::to_string(route[0].x + 500) + ":" + std::to_string(route[0].y);
  const ProcessResult fenced =
      RunProcess(KELVANE_ARC_PATH, {"fence", "--along", along, "--via", "24:12", "--pitch", "50", "--offset", "40",
                                    "--clearance", "8", "--into", Board()});
  ASSERT_EQ(fenced.exitStatus, 0) << fenced.err;
  const long laid = Told(fenced.err, "vias beside 18 tracks");
  const long leftOut = Told(fenced.err, "vias? left out");
  ASSERT_GT(laid, 0) << fenced.err;
  EXPECT_GT(leftOut, 0) << "the pad beside the route: " << fenced.err;
  EXPECT_EQ(static_cast<std::size_t>(laid + leftOut),
            OpenSideVias(SideLength(route, true, kOffset), kOffset, kPitch) +
                OpenSideVias(SideLength(route, false, kOffset), kOffset, kPitch));
  const PcbRndImport after = Imported("after");
  ASSERT_TRUE(after.ran) << after.log;
  const std::vector<ImportedPadstack> vias = NewPadstacks(before, after);
  ASSERT_EQ(vias.size(), static_cast<std::size_t>(laid));
  for (const ImportedPadstack& via : vias) {
    EXPECT_NEAR(DistanceToRoute(via.x, via.y, route), kOffset, 0.75) << via.x << ":" << via.y;
    EXPECT_NEAR(via.hole, 12, 0.01);
    EXPECT_NEAR(via.diameter, 24, 0.01);
    // Never within the clearance of the circle inside the pad.
    EXPECT_GE(std::hypot(via.x - static_cast<double>(pad.x), via.y - static_cast<double>(pad.y)),
              static_cast<double>(std::min(pad.xSize, pad.ySize)) / 2 + 12 + 8 - 0.75)
        << via.x << ":" << via.y;
  }
}

TEST_F(FollowingOnAPcbRndBoard, TeardropsGoInOnceAndPcbRndReadsTheirTracks) {
  const BoardPad pad = FirstThroughPad(made_);
  // A track leaving the pad at 30 degrees up to the right.
  const std::string track = "FT\r\n" + std::to_string(pad.x + 260) + " " + std::to_string(pad.y + 150) + " " +
                            std::to_string(pad.x) + " " + std::to_string(pad.y) + " 10 1 1\r\n";
  WriteBytes(Board(), InsertedBeforeClosing(made_, track));
  const PcbRndImport before = Imported("before");
  ASSERT_TRUE(before.ran) << before.log;
  const std::string at = std::to_string(pad.x) + ":" + std::to_string(pad.y);
  const ProcessResult dropped = RunProcess(KELVANE_ARC_PATH, {"teardrops", "--at", at, "--into", Board()});
  ASSERT_EQ(dropped.exitStatus, 0) << dropped.err;
  EXPECT_EQ(Told(dropped.err, "teardrops? of"), 1) << dropped.err;
  const std::string once = ReadBytes(Board());
  const PcbRndImport after = Imported("after");
  ASSERT_TRUE(after.ran) << after.log;
  ASSERT_GT(after.tracks.size(), before.tracks.size());
  // Every stroke of the track's width, from a point on the track to
  // within the pad.
  const std::vector<RoutePoint> line{{pad.x, pad.y}, {pad.x + 260, pad.y + 150}};
  const double inside = static_cast<double>(std::min(pad.xSize, pad.ySize)) / 2;
  const auto centre = [&](double x, double y) {
    return std::hypot(x - static_cast<double>(pad.x), y - static_cast<double>(pad.y));
  };
  std::size_t strokes = 0;
  for (const ImportedTrack& stroke : after.tracks) {
    const bool tipFirst = DistanceToRoute(stroke.x1, stroke.y1, line) <= 0.75 && centre(stroke.x2, stroke.y2) < inside;
    const bool tipSecond = DistanceToRoute(stroke.x2, stroke.y2, line) <= 0.75 && centre(stroke.x1, stroke.y1) < inside;
    if (!(tipFirst || tipSecond) || centre(stroke.x1, stroke.y1) < 0.5 || centre(stroke.x2, stroke.y2) < 0.5) continue;
    EXPECT_NEAR(stroke.width, 10, 0.01);
    ++strokes;
  }
  EXPECT_EQ(strokes, after.tracks.size() - before.tracks.size());
  const ProcessResult again = RunProcess(KELVANE_ARC_PATH, {"teardrops", "--at", at, "--into", Board()});
  ASSERT_EQ(again.exitStatus, 0) << again.err;
  EXPECT_NE(again.err.find("note: 1 junction skipped, a teardrop is there already"), std::string::npos) << again.err;
  EXPECT_EQ(ReadBytes(Board()), once);
}

}  // namespace
}  // namespace kelvane

// A bus of four parallel tracks turning a corner together, added to a board
// pcb-rnd made as another program would add them, rounded by `kelvane-arc
// bus`: every arc about the one centre the test works out, a spacing apart
// along the bend, each track's corner end moved onto its arc's end, pcb-rnd
// reading the board; taking the add out again gives back the bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "interop/PcbRndBoardTest.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/RequestReading.hpp"
#include "support/BendBoards.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ReadBytes;
using testing_support::RunProcess;
using testing_support::WriteBytes;

constexpr int kTracks = 4;
constexpr double kSpacing = 50;
constexpr double kRadius = 200;

using testing_support::FourTrackBus;

const std::vector<std::string> kBusArguments{"bus", "--corner", "3560:2940", "--radius", "200"};

struct Track {
  long long x1, y1, x2, y2;
};
using Point = std::pair<long long, long long>;

std::vector<Track> TracksIn(const std::string& text) {
  std::istringstream lines(text);
  std::vector<Track> tracks;
  for (std::string line; std::getline(lines, line);) {
    if (line != "FT\r" || !std::getline(lines, line)) continue;
    std::istringstream data(line);
    Track track{};
    data >> track.x1 >> track.y1 >> track.x2 >> track.y2;
    tracks.push_back(track);
  }
  return tracks;
}

struct Circle {
  double x, y, r;
};

// Through three points.
Circle Through(Point a, Point m, Point b) {
  const auto [ax, ay] = a;
  const auto [mx, my] = m;
  const auto [bx, by] = b;
  const double d = 2.0 * static_cast<double>(ax * (my - by) + mx * (by - ay) + bx * (ay - my));
  const double sa = static_cast<double>(ax * ax + ay * ay), sm = static_cast<double>(mx * mx + my * my),
               sb = static_cast<double>(bx * bx + by * by);
  const double cx =
      (sa * static_cast<double>(my - by) + sm * static_cast<double>(by - ay) + sb * static_cast<double>(ay - my)) / d;
  const double cy =
      (sa * static_cast<double>(bx - mx) + sm * static_cast<double>(ax - bx) + sb * static_cast<double>(mx - ax)) / d;
  return {cx, cy, std::hypot(static_cast<double>(ax) - cx, static_cast<double>(ay) - cy)};
}

using BusOnAPcbRndBoard = testing_support::PcbRndBoardTest;

TEST_F(BusOnAPcbRndBoard, RoundsEveryTrackAboutOneCentre) {
  const std::string before = testing_support::InsertedBeforeClosing(made_, FourTrackBus());
  WriteBytes(Board(), before);
  std::vector<std::string> arguments = kBusArguments;
  arguments.insert(arguments.end(), {"--into", Board()});
  const testing_support::ProcessResult rounded = RunProcess(KELVANE_ARC_PATH, arguments);
  ASSERT_EQ(rounded.exitStatus, 0) << rounded.err;
  EXPECT_EQ(rounded.err, "note: 4 corners rounded\n") << "every one of the bus's four";
  const std::string after = ReadBytes(Board());
  const std::size_t ours = made_.rfind("ENDPCB");
  ASSERT_EQ(after.substr(0, ours), made_.substr(0, ours)) << "the board's own records stay as they were";
  const std::vector<Track> tracks = TracksIn(after.substr(ours));
  ASSERT_GT(tracks.size(), 2U * kTracks);
  const std::vector<Track> legs(tracks.begin(), tracks.begin() + 2 * kTracks);
  const std::vector<Track> arcs(tracks.begin() + 2 * kTracks, tracks.end());
  ASSERT_EQ(arcs.size() % kTracks, 0U);
  const std::size_t perArc = arcs.size() / kTracks;
  ASSERT_GE(perArc, 3U);

  std::set<Point> arcEnds;
  for (int i = 0; i < kTracks; ++i) {
    const auto first = arcs.begin() + static_cast<long>(i * perArc);
    // Its points: the start, each track's new end after it.
    std::vector<Point> points{{first->x2, first->y2}};
    for (auto track = first; track != first + static_cast<long>(perArc); ++track) {
      points.emplace_back(track->x1, track->y1);
    }
    const Circle circle = Through(points.front(), points[points.size() / 2], points.back());
    EXPECT_NEAR(circle.x, 3700, 2.0) << "arc " << i;
    EXPECT_NEAR(circle.y, 2800, 2.0) << "arc " << i;
    for (const auto& [x, y] : points) {
      EXPECT_NEAR(std::hypot(static_cast<double>(x) - 3700, static_cast<double>(y) - 2800), kRadius + kSpacing * i,
                  0.71)
          << "arc " << i << " at " << x << ":" << y;
    }
    arcEnds.insert(points.front());
    arcEnds.insert(points.back());
  }
  // Each leg keeps its far end and has its corner end on an arc's end.
  std::set<Point> trimmedEnds;
  for (const Track& leg : legs) {
    const bool firstIsFar = leg.y1 == 2000 || leg.x1 == 4500;
    trimmedEnds.insert(firstIsFar ? Point{leg.x2, leg.y2} : Point{leg.x1, leg.y1});
  }
  EXPECT_EQ(trimmedEnds, arcEnds);

  const testing_support::PcbRndImport imported = testing_support::ImportWithPcbRnd(Board(), dir_.path().string());
  ASSERT_TRUE(imported.ran) << imported.log;
  for (const Track& leg : legs) {
    const auto found = std::ranges::count_if(imported.tracks, [&leg](const testing_support::ImportedTrack& track) {
      return std::fabs(track.x1 - static_cast<double>(leg.x1)) + std::fabs(track.y1 - static_cast<double>(leg.y1)) +
                 std::fabs(track.x2 - static_cast<double>(leg.x2)) + std::fabs(track.y2 - static_cast<double>(leg.y2)) <
             0.01;
    });
    EXPECT_EQ(found, 1) << leg.x1 << ":" << leg.y1 << " to " << leg.x2 << ":" << leg.y2;
  }
}

// The window's way: the same add through the core, the same bytes as the
// command line's, and taken out again.
TEST_F(BusOnAPcbRndBoard, TakenOutAgainGivesBackTheBytes) {
  const std::string before = testing_support::InsertedBeforeClosing(made_, FourTrackBus());
  WriteBytes(Board(), before);
  std::vector<std::string> arguments = kBusArguments;
  arguments.insert(arguments.end(), {"--into", Board()});
  ASSERT_EQ(RunProcess(KELVANE_ARC_PATH, arguments).exitStatus, 0);
  const std::string byTheCommandLine = ReadBytes(Board());
  WriteBytes(Board(), before);

  ShapeDescription description;
  description.kind = ShapeKind::Bus;
  description.texts = {{RequestField::Corner, "3560:2940"}, {RequestField::Radius, "200"}};
  const RequestReading reading = ReadRequest(description, {});
  ASSERT_FALSE(reading.problem);
  const AddedShape added = AddShapeToBoard(Board(), {*reading.request});
  EXPECT_EQ(ReadBytes(Board()), byTheCommandLine);
  EXPECT_FALSE(added.addition.changed.empty());
  TakeOutAddition(added.addition);
  EXPECT_EQ(ReadBytes(Board()), before);
}

}  // namespace
}  // namespace kelvane

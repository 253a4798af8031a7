// Coils of every outline on one layer: each point where the test works it
// out itself from the outline's sides, every side one straight track a
// pitch outside the same side of the turn before, the corners rounded by
// arcs tangent to both sides.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "autotrax/reader/BoardReader.hpp"
#include "operations/ShapeText.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

struct Point {
  double x = 0, y = 0;
};

Point Along(double degrees, double length) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::sin(radians) * length, std::cos(radians) * length};
}

Point Plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

struct OutlineCase {
  const char* name;
  CoilOutline outline;
  int sides;
  double start;
  double rounding;
  double turns;
  friend void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }
};

constexpr double kRadius = 200, kHalfHeight = 120, kPitch = 20;
constexpr int kPoints = 24;

class CoilOutlines : public testing::TestWithParam<OutlineCase> {
 protected:
  CoilParameters Coil() const {
    CoilParameters coil;
    coil.centreX = 1000;
    coil.centreY = -500;
    coil.startAngle = GetParam().start;
    coil.innerRadius = kRadius;
    coil.halfHeight = kHalfHeight;
    coil.pitch = kPitch;
    coil.turns = GetParam().turns;
    coil.pointsPerTurn = kPoints;
    coil.width = 8;
    coil.outline = GetParam().outline;
    coil.rounding = GetParam().rounding;
    return coil;
  }

  // Side i, its normal at the start angle and i sides' turn on: the first
  // turn's distance to it, and a pitch more for each turn on.
  double Normal(int i) const { return GetParam().start + 360.0 * i / GetParam().sides; }
  double Distance(int i) const {
    const bool across = GetParam().outline == CoilOutline::Rectangle && i % 2 == 0;
    return (across ? kHalfHeight : kRadius) + kPitch * i / GetParam().sides;
  }

  // Where the line at distance d along normal i, and the next side's line
  // at distance e, meet: d along the normal, then along the side, clockwise.
  Point Meeting(int i, double d, double e) const {
    const double turn = 2 * std::numbers::pi / GetParam().sides;
    const double along = (e - d * std::cos(turn)) / std::sin(turn);
    return Plus(Along(Normal(i), d), Along(Normal(i) + 90, along));
  }

  std::vector<Point> Expected() const {
    const OutlineCase& c = GetParam();
    const int corners = static_cast<int>(std::lround(c.turns * c.sides));
    std::vector<Point> points{Along(c.start, Distance(0))};
    for (int i = 0; i < corners; ++i) {
      if (c.rounding == 0) {
        points.push_back(Meeting(i, Distance(i), Distance(i + 1)));
        continue;
      }
      const Point centre = Meeting(i, Distance(i) - c.rounding, Distance(i + 1) - c.rounding);
      const int chords = (kPoints + c.sides - 1) / c.sides;
      for (int m = 0; m <= chords; ++m) {
        points.push_back(Plus(centre, Along(Normal(i) + 360.0 / c.sides * m / chords, c.rounding)));
      }
    }
    points.push_back(Along(Normal(corners), Distance(corners)));
    return points;
  }
};

TEST_P(CoilOutlines, EveryPointWhereTheOutlineHasIt) {
  std::string text;
  MakeShapeText({Coil(), {}}, [&text](std::string_view bytes) { text.append(bytes); });
  const BoardReading read = ReadBoard(text);
  ASSERT_TRUE(read.problems.empty());
  const std::vector<Point> expected = Expected();
  ASSERT_EQ(read.board.tracks.size(), expected.size());
  for (std::size_t j = 0; j < expected.size(); ++j) {
    const TrackSegment& track = read.board.tracks[j];
    EXPECT_NEAR(static_cast<double>(track.x1), 1000 + expected[j].x, 0.5 + 1e-9) << j;
    EXPECT_NEAR(static_cast<double>(track.y1), -500 + expected[j].y, 0.5 + 1e-9) << j;
    if (j > 0) {
      EXPECT_EQ(track.x2, read.board.tracks[j - 1].x1);
      EXPECT_EQ(track.y2, read.board.tracks[j - 1].y1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Outlines, CoilOutlines,
                         testing::Values(OutlineCase{"Square", CoilOutline::Square, 4, 0, 0, 3},
                                         OutlineCase{"SquareTurned", CoilOutline::Square, 4, 30, 0, 2.5},
                                         OutlineCase{"Rectangle", CoilOutline::Rectangle, 4, 0, 0, 4.25},
                                         OutlineCase{"RectangleTurnedBack", CoilOutline::Rectangle, 4, -90, 0, 2},
                                         OutlineCase{"Hexagon", CoilOutline::Hexagon, 6, 10, 0, 3},
                                         OutlineCase{"Octagon", CoilOutline::Octagon, 8, 0, 0, 2.125},
                                         OutlineCase{"RoundedSquare", CoilOutline::Square, 4, 0, 30, 3},
                                         OutlineCase{"RoundedRectangle", CoilOutline::Rectangle, 4, 15, 50, 2},
                                         OutlineCase{"RoundedHexagon", CoilOutline::Hexagon, 6, 45, 12.5, 1.5}),
                         testing_support::CaseName());

}  // namespace
}  // namespace kelvane

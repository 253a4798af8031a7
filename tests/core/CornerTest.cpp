// Rounded corners: the arc tangent to both legs, worked out here apart from
// the program, and the corners refused.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "operations/ShapeText.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

struct CornerCase {
  const char* name;
  double cx, cy, fx, fy, tx, ty, radius;
  friend void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }
};

struct Expected {
  double centreX, centreY, firstX, firstY, secondX, secondY;
};

// The unit legs, the angle between them, the tangent length R / tan(angle
// / 2) and the centre R / sin(angle / 2) along the bisector.
Expected WorkedOut(const CornerCase& c) {
  const double l1 = std::hypot(c.fx - c.cx, c.fy - c.cy);
  const double l2 = std::hypot(c.tx - c.cx, c.ty - c.cy);
  const double u1x = (c.fx - c.cx) / l1, u1y = (c.fy - c.cy) / l1;
  const double u2x = (c.tx - c.cx) / l2, u2y = (c.ty - c.cy) / l2;
  const double between = std::acos(u1x * u2x + u1y * u2y);
  const double tangent = c.radius / std::tan(between / 2);
  const double toCentre = c.radius / std::sin(between / 2);
  const double bx = u1x + u2x, by = u1y + u2y, bl = std::hypot(bx, by);
  return {c.cx + toCentre * bx / bl, c.cy + toCentre * by / bl, c.cx + tangent * u1x,
          c.cy + tangent * u1y,      c.cx + tangent * u2x,      c.cy + tangent * u2y};
}

CornerShape ShapeOf(const CornerCase& c) {
  CornerShape shape;
  shape.corner = {{c.cx, c.cy}, {c.fx, c.fy}, {c.tx, c.ty}, c.radius};
  shape.arc.points = 16;
  shape.arc.width = 10;
  shape.arc.layer = 1;
  return shape;
}

class RoundedCorner : public testing::TestWithParam<CornerCase> {};

// From the first leg's tangent point to the second's, every chord end within
// a mil of the circle, as written.
TEST_P(RoundedCorner, RunsFromTangentPointToTangentPointOnTheCircle) {
  const CornerCase& c = GetParam();
  const Expected expected = WorkedOut(c);
  std::vector<TrackSegment> tracks;
  GenerateArc(ArcOfCorner(ShapeOf(c)), [&](const TrackSegment& track) { tracks.push_back(track); });
  ASSERT_EQ(tracks.size(), 17U);
  EXPECT_EQ(tracks.front().x1, tracks.front().x2);
  EXPECT_EQ(tracks.front().y1, tracks.front().y2);
  EXPECT_NEAR(static_cast<double>(tracks.front().x1), expected.firstX, 1);
  EXPECT_NEAR(static_cast<double>(tracks.front().y1), expected.firstY, 1);
  EXPECT_NEAR(static_cast<double>(tracks.back().x1), expected.secondX, 1);
  EXPECT_NEAR(static_cast<double>(tracks.back().y1), expected.secondY, 1);
  for (const TrackSegment& track : tracks) {
    const double distance =
        std::hypot(static_cast<double>(track.x1) - expected.centreX, static_cast<double>(track.y1) - expected.centreY);
    EXPECT_NEAR(distance, c.radius, 1);
  }
  // The arc bulges towards the corner: its middle is nearer the corner than
  // the centre is.
  const TrackSegment& middle = tracks[8];
  EXPECT_LT(std::hypot(static_cast<double>(middle.x1) - c.cx, static_cast<double>(middle.y1) - c.cy),
            std::hypot(expected.centreX - c.cx, expected.centreY - c.cy));
}

INSTANTIATE_TEST_SUITE_P(Corners, RoundedCorner,
                         testing::Values(CornerCase{"RightTurnSquare", 0, 0, 0, -1000, 1000, 0, 100},
                                         CornerCase{"LeftTurnSquare", 1000, 1000, 1000, 0, 0, 1000, 250},
                                         CornerCase{"Acute", 500, 500, 2500, 900, 2400, 1300, 50},
                                         CornerCase{"Obtuse", -300, 200, -1300, 200, 400, 900, 800},
                                         CornerCase{"OffTheGrid", 1234.5, -777.25, 3000.125, -2000, -100, -3000.5,
                                                    333.3}),
                         testing_support::CaseName());

struct RefusedCase {
  const char* name;
  Corner corner;
  CornerField field;
  const char* text;
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedCorner : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCorner, SaysWhyAndWhichValue) {
  const std::optional<CornerProblem> problem = ProblemOf(GetParam().corner);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->field, GetParam().field);
  EXPECT_EQ(problem->text, GetParam().text);
  EXPECT_THROW(FitCorner(GetParam().corner), std::invalid_argument);
}

// A square corner's tangent length is the radius.
INSTANTIATE_TEST_SUITE_P(
    Corners, RefusedCorner,
    testing::Values(RefusedCase{"FirstLegShort",
                                {{0, 0}, {0, -99}, {1000, 0}, 100},
                                CornerField::From,
                                "the first leg is 99.0 mils long, shorter than the tangent length of 100.0 mils"},
                    RefusedCase{"SecondLegShort",
                                {{0, 0}, {0, -1000}, {99.5L, 0}, 100},
                                CornerField::To,
                                "the second leg is 99.5 mils long, shorter than the tangent length of 100.0 mils"},
                    RefusedCase{"InLine",
                                {{0, 0}, {0, -1000}, {0, 1000}, 100},
                                CornerField::To,
                                "the legs are in line, so no arc is tangent to both"},
                    RefusedCase{"Folded",
                                {{0, 0}, {0, -1000}, {0, -500}, 100},
                                CornerField::To,
                                "the legs are in line, so no arc is tangent to both"},
                    RefusedCase{
                        "NoLeg", {{0, 0}, {0, 0}, {1000, 0}, 100}, CornerField::From, "the first leg has no length"},
                    RefusedCase{"NoRadius",
                                {{0, 0}, {0, -1000}, {1000, 0}, 0},
                                CornerField::Radius,
                                "a rounded corner's radius is more than 0"}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane

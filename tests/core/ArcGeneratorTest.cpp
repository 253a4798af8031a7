/*
 * Checks the arc generator against points worked out by hand, against a second calculation, and at
 * the edges of its number range. An arc of n steps reaches the sink as n + 1 tracks: the first has
 * no length and lies on the start point, and each later one runs from the new point back to the
 * one before. Angles are in degrees, with 0 straight up and 90 to the right, so x follows the sine
 * and y the cosine. The error cases count the tracks that reached the sink before the exception,
 * since those already handed over are kept.
 */
#include <gtest/gtest.h>

#include "support/CaseName.hpp"

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "arc/ArcGenerator.hpp"
#include "numbers/FieldConversion.hpp"

namespace kelvane {
namespace {

// Width 10 and layer 1 are fixed here and repeated in Track(), so the two helpers must change
// together or the comparisons fail.
ArcParameters Arc(Extended x, Extended y, Extended start, Extended end, Extended radius, std::int32_t points) {
  ArcParameters arc;
  arc.centreX = x;
  arc.centreY = y;
  arc.startAngle = start;
  arc.endAngle = end;
  arc.radius = radius;
  arc.points = points;
  arc.width = 10;
  arc.layer = 1;
  return arc;
}

// Collects the tracks in the order the generator hands them over. An exception passes straight
// through and the collected tracks are lost with it, which is why the error test below fills a
// vector of its own.
std::vector<TrackSegment> Tracks(const ArcParameters& arc) {
  std::vector<TrackSegment> tracks;
  GenerateArc(arc, [&](const TrackSegment& t) { tracks.push_back(t); });
  return tracks;
}

TrackSegment Track(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return {x1, y1, x2, y2, 10, 1};
}

// Two steps of 45 degrees: at 45 both offsets are 500 * 0.7071 = 353.55, so the middle point
// rounds to (1354, 1354).
TEST(ArcGenerator, QuarterArcInTwoSteps) {
  EXPECT_EQ(Tracks(Arc(1000, 1000, 0, 90, 500, 2)),
            (std::vector{Track(1000, 1500, 1000, 1500), Track(1354, 1354, 1000, 1500), Track(1500, 1000, 1354, 1354)}));
}

// Steps of 10 degrees give the angles -15, -5, 5 and 15. At -15 the point is 2000 - 64.7 and 3000
// + 241.5, which rounds to (1935, 3241).
TEST(ArcGenerator, CrossingZeroDegrees) {
  EXPECT_EQ(Tracks(Arc(2000, 3000, -15, 15, 250, 3)),
            (std::vector{Track(1935, 3241, 1935, 3241), Track(1978, 3249, 1935, 3241), Track(2022, 3249, 1978, 3249),
                         Track(2065, 3241, 2022, 3249)}));
}

TEST(ArcGenerator, EndBelowStartRunsAnticlockwise) {
  EXPECT_EQ(Tracks(Arc(0, 0, 90, 0, 100, 1)), (std::vector{Track(100, 0, 100, 0), Track(0, 100, 100, 0)}));
}

TEST(ArcGenerator, NegativePointsGiveNoTracks) {
  EXPECT_TRUE(Tracks(Arc(0, 0, 0, 90, 500, -1)).empty());
  EXPECT_TRUE(Tracks(Arc(0, 0, 0, 90, 500, std::numeric_limits<std::int32_t>::min())).empty());
}

// With the angles equal the step is 0, yet the point count still decides the number of tracks: 4
// steps give 5 tracks.
TEST(ArcGenerator, EqualAnglesGiveZeroLengthTracksOnOnePoint) {
  const std::vector<TrackSegment> tracks = Tracks(Arc(10, 20, 30, 30, 0, 4));
  EXPECT_EQ(tracks, std::vector<TrackSegment>(5, Track(10, 20, 10, 20)));
}

// A centre coordinate and the whole number it must be written as. Printing goes through double, so
// cases that differ only in the last extended digits can look alike in a failure message.
struct RoundingCase {
  Extended centreX;
  std::int64_t written;
  friend void PrintTo(const RoundingCase& c, std::ostream* os) { *os << static_cast<double>(c.centreX); }
};

class RadiusZeroRounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(RadiusZeroRounding, HalfwayGoesToEven) {
  // With radius 0 the centre itself is the coordinate that gets rounded. One step gives two
  // tracks, and the second is checked because both of its ends have been through the rounding.
  const std::vector<TrackSegment> tracks = Tracks(Arc(GetParam().centreX, 0, 0, 0, 0, 1));
  ASSERT_EQ(tracks.size(), 2U);
  EXPECT_EQ(tracks[1].x1, GetParam().written);
  EXPECT_EQ(tracks[1].x2, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Centres, RadiusZeroRounding,
                         testing::Values(RoundingCase{2.5L, 2}, RoundingCase{3.5L, 4}, RoundingCase{-2.5L, -2},
                                         RoundingCase{-3.5L, -4}, RoundingCase{2.4999999999999999999L, 2},
                                         RoundingCase{-200, -200},
                                         // Only extended precision tells this from one half.
                                         RoundingCase{TextToExtended("0.50000000000000000010"), 1},
                                         RoundingCase{0x1p62L, std::int64_t{1} << 62},
                                         RoundingCase{0x1p63L - 1.5L, std::numeric_limits<std::int64_t>::max() - 1},
                                         RoundingCase{0x1p63L - 1, std::numeric_limits<std::int64_t>::max()},
                                         RoundingCase{-0x1p63L, std::numeric_limits<std::int64_t>::min()}));

// The same points worked out here with sine and cosine taken separately.
TEST(ArcGenerator, AgreesWithPointsComputedIndependently) {
  const ArcParameters arc = Arc(-1234.5L, 777.25L, -37.5L, 301, 1234.567L, 97);
  const std::vector<TrackSegment> tracks = Tracks(arc);
  ASSERT_EQ(tracks.size(), 98U);
  const auto x = [&](Extended a) {
    return std::llrint(arc.centreX + arc.radius * std::sin(a / 360 * (2 * std::numbers::pi_v<Extended>)));
  };
  const auto y = [&](Extended a) {
    return std::llrint(arc.centreY + arc.radius * std::cos(a / 360 * (2 * std::numbers::pi_v<Extended>)));
  };
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // The angle comes from the index, not from adding up steps, so rounding errors do not build up
    // along the 97 steps. Each step is 338.5 / 97, about 3.49 degrees.
    const Extended a = (arc.endAngle - arc.startAngle) / 97 * static_cast<Extended>(i) + arc.startAngle;
    // Track 0 has no point before it, so its far end is the start point as well.
    const Extended previous =
        i == 0 ? arc.startAngle : (arc.endAngle - arc.startAngle) / 97 * static_cast<Extended>(i - 1) + arc.startAngle;
    EXPECT_EQ(tracks[i], (TrackSegment{x(a), y(a), x(previous), y(previous), 10, 1})) << "track " << i;
  }
}

// tracksBefore is the number of tracks the sink has received when the fault stops the arc.
struct ErrorCase {
  const char* name;
  ArcParameters arc;
  std::size_t tracksBefore;
  FloatingPointFault fault;
  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class GenerationError : public testing::TestWithParam<ErrorCase> {};

TEST_P(GenerationError, StopsWhereItArisesKeepingEarlierTracks) {
  const ErrorCase& c = GetParam();
  std::vector<TrackSegment> tracks;
  try {
    // The vector lives outside the try block, so what was delivered before the exception can still
    // be counted after it.
    GenerateArc(c.arc, [&](const TrackSegment& t) { tracks.push_back(t); });
    FAIL() << "no error";
  } catch (const FloatingPointError& error) {
    EXPECT_EQ(error.fault(), c.fault);
    EXPECT_STREQ(error.what(), FloatingPointFaultMessage(c.fault));
  }
  EXPECT_EQ(tracks.size(), c.tracksBefore);
}

// The step is the angle difference divided by the point count, so 0 points give a division by
// zero, or an invalid 0 / 0 when the angles are equal. In CoordinateLeavesInt64MidArc x is 8.5e18,
// then about 9.21e18, then 9.5e18; only the last passes 2^63, about 9.22e18, so two tracks come
// first. In AngleReaches2To63RadiansMidArc 5e20 degrees is about 8.7e18 radians and still works,
// while 1e21 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenerationError,
    testing::Values(
        ErrorCase{"ZeroPointsDifferentAngles", Arc(1000, 1000, 0, 90, 500, 0), 0, FloatingPointFault::DivisionByZero},
        ErrorCase{"ZeroPointsEqualAngles", Arc(1000, 1000, 45, 45, 500, 0), 0, FloatingPointFault::InvalidOperation},
        ErrorCase{"EveryFieldAtItsPrompt", Arc(0, 0, 0, 0, 0, 0), 0, FloatingPointFault::InvalidOperation},
        ErrorCase{"CoordinateBeyondInt64AtStart", Arc(1e19L, 0, 0, 90, 0, 2), 0, FloatingPointFault::InvalidOperation},
        ErrorCase{"HalfBelow2To63RoundsTo2To63", Arc(0x1p63L - 0.5L, 0, 0, 0, 0, 1), 0,
                  FloatingPointFault::InvalidOperation},
        ErrorCase{"CoordinateLeavesInt64MidArc", Arc(8.5e18L, 0, 0, 90, 1e18L, 2), 2,
                  FloatingPointFault::InvalidOperation},
        ErrorCase{"SumOverflowsMidArc", Arc(0, -1.1e4932L, 0, 180, 1.1e4932L, 1), 1, FloatingPointFault::Overflow},
        ErrorCase{"StartAngleBeyond2To63Radians", Arc(0, 0, 6e20L, 0, 10, 3), 0, FloatingPointFault::InvalidOperation},
        ErrorCase{"StartPointFailsEvenForNegativeN", Arc(0, 0, 6e20L, 0, 10, -1), 0,
                  FloatingPointFault::InvalidOperation},
        ErrorCase{"AngleReaches2To63RadiansMidArc", Arc(0, 0, 0, 1e21L, 10, 2), 2,
                  FloatingPointFault::InvalidOperation},
        ErrorCase{"LargeNegativeStartAngle", Arc(0, 0, -6e20L, 0, 10, 3), 0, FloatingPointFault::InvalidOperation},
        ErrorCase{"LargeNegativeEndAngleMidArc", Arc(0, 0, 0, -1e21L, 10, 2), 2, FloatingPointFault::InvalidOperation}),
    testing_support::CaseName());

struct SinCosCase {
  const char* name;
  Extended radians;
  bool formed;
  friend void PrintTo(const SinCosCase& c, std::ostream* os) { *os << c.name; }
};

class SinCosDomain : public testing::TestWithParam<SinCosCase> {};

// The processor forms sine and cosine strictly below 2^63 in magnitude.
TEST_P(SinCosDomain, EndsJustBelowTwoTo63) {
  Extended sine = 0;
  Extended cosine = 0;
  if (GetParam().formed) {
    EXPECT_NO_THROW(CheckedSinCos(GetParam().radians, sine, cosine));
    // Both results start at 0, so a call that left them unset would give a difference of 1 and
    // fail here.
    EXPECT_LT(std::fabs(sine * sine + cosine * cosine - 1), 1e-15L);
  } else {
    EXPECT_THROW(CheckedSinCos(GetParam().radians, sine, cosine), FloatingPointError);
  }
}

// nextafter gives the closest extended value inside each limit, so the accepted and refused cases
// are direct neighbours.
INSTANTIATE_TEST_SUITE_P(Radians, SinCosDomain,
                         testing::Values(SinCosCase{"JustBelow", std::nextafter(0x1p63L, 0.0L), true},
                                         SinCosCase{"NegativeJustAbove", std::nextafter(-0x1p63L, 0.0L), true},
                                         SinCosCase{"Exactly", 0x1p63L, false},
                                         SinCosCase{"NegativeExactly", -0x1p63L, false},
                                         SinCosCase{"FarNegative", -1e30L, false},
                                         SinCosCase{"Infinite", INFINITY, false}),
                         testing_support::CaseName());

}  // namespace
}  // namespace kelvane

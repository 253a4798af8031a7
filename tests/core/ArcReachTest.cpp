// How far from the origin an arc's X or Y goes, against the arc sampled
// densely here, and the warning of what readers in 32-bit nanometres hold.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "arc/ArcWarnings.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

struct ReachCase {
  const char* name;
  ArcParameters arc;
  friend void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }
};

// Points along the true arc, 200000 of them, each axis's largest magnitude.
long double Sampled(const ArcParameters& arc) {
  constexpr int kSamples = 200000;
  long double farthest = 0;
  for (int i = 0; i <= kSamples; ++i) {
    const long double degrees = arc.startAngle + (arc.endAngle - arc.startAngle) * i / kSamples;
    const long double radians = degrees * std::numbers::pi_v<long double> / 180;
    farthest = std::fmax(farthest, std::fabs(arc.centreX + arc.radius * std::sin(radians)));
    farthest = std::fmax(farthest, std::fabs(arc.centreY + arc.radius * std::cos(radians)));
  }
  return farthest;
}

class ArcReach : public testing::TestWithParam<ReachCase> {};

TEST_P(ArcReach, IsTheArcsOwnFarthestCoordinate) {
  const ArcParameters& arc = GetParam().arc;
  // The samples fall within a 200000th of the sweep of the farthest point.
  EXPECT_NEAR(static_cast<double>(FarthestCoordinate(arc)), static_cast<double>(Sampled(arc)),
              static_cast<double>(std::fabs(arc.radius)) * 1e-9);
  EXPECT_GE(FarthestCoordinate(arc), Sampled(arc) - 1e-9L);
}

INSTANTIATE_TEST_SUITE_P(Arcs, ArcReach,
                         testing::Values(ReachCase{"QuarterFromTheTop", {1000, 1000, 0, 90, 500, 8, 10, 1}},
                                         ReachCase{"AcrossTheRightQuarter", {0, 0, 45, 135, 500, 8, 10, 1}},
                                         ReachCase{"WithinOneQuarter", {0, 0, 10, 80, 500, 8, 10, 1}},
                                         ReachCase{"Anticlockwise", {-3000, 200, 300, 45, 700, 8, 10, 1}},
                                         ReachCase{"NegativeAngles", {100, -5000, -200, -150, 900, 8, 10, 1}},
                                         ReachCase{"NegativeRadius", {100, 100, 0, 90, -500, 8, 10, 1}},
                                         ReachCase{"WholeTurnAndMore", {50, -60, 30, 420, 200, 8, 10, 1}}),
                         testing_support::CaseName());

// Rounded to whole mils as the PCB text writes it: 84546 mils is the last
// that readers keeping nanometres in 32 bits hold.
TEST(ReaderRange, WarnsBeyondTheLastMilTheyHold) {
  EXPECT_FALSE(ReaderRangeWarning(84546));
  EXPECT_FALSE(ReaderRangeWarning(84546.5L));  // rounds to even, 84546
  ASSERT_TRUE(ReaderRangeWarning(84546.51L));
  EXPECT_EQ(ReaderRangeWarning(84547)->values, (std::vector<std::string>{"84547", "84546"}));
  EXPECT_TRUE(ReaderRangeWarning(1e20L));
  EXPECT_TRUE(ReaderRangeWarning(INFINITY));
}

}  // namespace
}  // namespace kelvane

/*
 * Checks what is told of an arc drawn in chords: the angle each chord covers, the farthest the arc
 * bulges from it, and the fewest points that bring this down to one mil. The cases run through one
 * test, and a second test covers arcs without chords, which get no description.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "arc/ChordDeviation.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

struct DeviationCase {
  const char* name;
  ArcParameters arc;
  double stepDegrees;
  double mostMils;
  std::optional<std::int32_t> fewestPoints;
  double mostMilsAtFewest;
  friend void PrintTo(const DeviationCase& c, std::ostream* os) { *os << c.name; }
};

class ChordDeviationCases : public testing::TestWithParam<DeviationCase> {};

TEST_P(ChordDeviationCases, StepSagittaAndFewestPoints) {
  const DeviationCase& c = GetParam();
  const std::optional<ChordDeviation> deviation = DescribeChords(c.arc);
  ASSERT_TRUE(deviation.has_value());
  EXPECT_NEAR(deviation->stepDegrees, c.stepDegrees, 1e-9);
  EXPECT_NEAR(deviation->mostMils, c.mostMils, 5e-3);
  EXPECT_EQ(deviation->fewestPoints, c.fewestPoints);
  EXPECT_NEAR(deviation->mostMilsAtFewest, c.mostMilsAtFewest, 5e-3);
}

ArcParameters Arc(Extended start, Extended end, Extended radius, std::int32_t points) {
  return {0, 0, start, end, radius, points, 10, 1};
}

// Eight points over 90 degrees give steps of 11.25 and a bulge of 500 * (1 - cos 5.625) = 2.41.
// Twelve would leave 1.07, so 13 is the fewest.
INSTANTIATE_TEST_SUITE_P(Arcs, ChordDeviationCases,
                         testing::Values(DeviationCase{"QuarterInEight", Arc(0, 90, 500, 8), 11.25, 2.41, 13, 0.91},
                                         DeviationCase{"Anticlockwise", Arc(90, 0, -500, 8), 11.25, 2.41, 13, 0.91},
                                         DeviationCase{"AlreadyFine", Arc(-15, 15, 250, 30), 1, 0.0095, 3, 0.951},
                                         DeviationCase{"EqualAngles", Arc(30, 30, 500, 4), 0, 0, 1, 0},
                                         DeviationCase{"TinyRadius", Arc(0, 360, 0.5, 1), 360, 1, 1, 1},
                                         DeviationCase{"BeyondAnyCount", Arc(0, 1e20L, 500, 1), 1e20, 1000,
                                                       std::nullopt, 0}),
                         testing_support::CaseName());

// With no chords there is nothing to divide the sweep by.
TEST(ChordDeviation, NoChordsNoStatement) {
  EXPECT_FALSE(DescribeChords(Arc(0, 90, 500, 0)).has_value());
  EXPECT_FALSE(DescribeChords(Arc(0, 90, 500, -1)).has_value());
}

}  // namespace
}  // namespace kelvane

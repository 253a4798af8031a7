// A coil's figures as made: the resistance of its copper and vias, the
// depths of its layers, the current-sheet estimate beside the inductance
// worked out, and the turns found for a target inductance.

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

constexpr double kMetresPerMil = 25.4e-6;
constexpr double kCopperAt20 = 1.7241e-8;  // ohm metres, annealed copper

CoilParameters Coil(std::vector<std::int32_t> layers) {
  CoilParameters coil;
  coil.innerRadius = 150;
  coil.pitch = 20;
  coil.turns = 4;
  coil.pointsPerTurn = 32;
  coil.width = 10;
  coil.layers = std::move(layers);
  coil.via = {30, 16};
  return coil;
}

struct Made {
  std::string text;
  CoilFigures figures;
};

Made MakeCoil(const CoilParameters& coil) {
  Made made;
  made.figures = MakeShapeText({coil, {}}, [&made](std::string_view bytes) { made.text.append(bytes); }).coil.value();
  return made;
}

double TrackMils(const std::string& text) {
  double length = 0;
  for (const BoardTrack& track : ReadBoard(text).board.tracks) {
    length += std::hypot(static_cast<double>(track.x1 - track.x2), static_cast<double>(track.y1 - track.y2));
  }
  return length;
}

// rho L / (w t) for the tracks as read back, and rho h / (2 pi r t) for each
// via's barrel of the drill's radius plated as thick as the copper, through
// the board's thickness between the two layers.
TEST(CoilFigures, ResistanceIsTheCoppersAndTheVias) {
  for (const double celsius : {20.0, 100.0}) {
    SCOPED_TRACE(celsius);
    CoilParameters coil = Coil({1, 6});
    coil.board.temperature = celsius;
    const Made made = MakeCoil(coil);
    const double rho = kCopperAt20 * (1 + 0.00393 * (celsius - 20));
    const double thickness = 35e-6;
    const double tracks = rho * TrackMils(made.text) * kMetresPerMil / (10 * kMetresPerMil * thickness);
    const double via = rho * 1.6e-3 / (2 * std::numbers::pi * 8 * kMetresPerMil * thickness);
    EXPECT_NEAR(static_cast<double>(made.figures.resistanceOhms), tracks + via, (tracks + via) * 1e-9);
  }
}

// The top and bottom copper and every inner layer down to the deepest used,
// evenly through the board: layers 1, 2, 3 and 6 of 1.6 mm.
TEST(CoilFigures, LayersStandEvenlyThroughTheBoard) {
  const Made made = MakeCoil(Coil({3, 1, 6}));
  ASSERT_EQ(made.figures.layers.size(), 3U);
  const double mils = 1.6 / 0.0254;
  EXPECT_EQ(made.figures.layers[0].layer, 3);
  EXPECT_NEAR(static_cast<double>(made.figures.layers[0].depth), mils * 2 / 3, 1e-9);
  EXPECT_NEAR(static_cast<double>(made.figures.layers[1].depth), 0, 1e-9);
  EXPECT_NEAR(static_cast<double>(made.figures.layers[2].depth), mils, 1e-9);
}

struct EstimateCase {
  const char* name;
  CoilOutline outline;
  double pitch;
  double turns;
  friend void PrintTo(const EstimateCase& c, std::ostream* os) { *os << c.name; }
};

class CoilEstimates : public testing::TestWithParam<EstimateCase> {};

// Inside the range its authors give (spacing up to three widths), the
// current-sheet expression keeps within their stated 8 % of the inductance
// the copper drawn has.
TEST_P(CoilEstimates, KeepWithinTheirPublishedError) {
  CoilParameters coil = Coil({1});
  coil.outline = GetParam().outline;
  coil.pitch = GetParam().pitch;
  coil.turns = GetParam().turns;
  coil.pointsPerTurn = 128;
  const CoilFigures figures = MakeCoil(coil).figures;
  ASSERT_TRUE(figures.estimate.has_value());
  ASSERT_TRUE(figures.inductanceHenries.has_value());
  EXPECT_TRUE(figures.estimate->withinStatedRange);
  const double worked = static_cast<double>(*figures.inductanceHenries);
  EXPECT_NEAR(static_cast<double>(figures.estimate->henries), worked, worked * 0.08);
}

INSTANTIATE_TEST_SUITE_P(Outlines, CoilEstimates,
                         testing::Values(EstimateCase{"Circle", CoilOutline::Circle, 20, 6},
                                         EstimateCase{"CircleWide", CoilOutline::Circle, 35, 4},
                                         EstimateCase{"Square", CoilOutline::Square, 20, 6},
                                         EstimateCase{"SquareWide", CoilOutline::Square, 38, 5},
                                         EstimateCase{"Hexagon", CoilOutline::Hexagon, 20, 8},
                                         EstimateCase{"Octagon", CoilOutline::Octagon, 25, 6}),
                         testing_support::CaseName());

// Two turns nine widths apart lie outside the expression's range, and say so.
TEST(CoilFigures, EstimateOutsideItsRangeIsTold) {
  CoilParameters coil = Coil({1});
  coil.pitch = 100;
  coil.turns = 2;
  const CoilFigures figures = MakeCoil(coil).figures;
  ASSERT_TRUE(figures.estimate.has_value());
  EXPECT_FALSE(figures.estimate->withinStatedRange);
  EXPECT_NE(DescribeCoil(figures).back().find("outside the range its authors give"), std::string::npos);
}

struct TargetCase {
  const char* name;
  CoilOutline outline;
  std::vector<std::int32_t> layers;
  double nanohenries;
  double stepsPerTurn;
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class CoilTargets : public testing::TestWithParam<TargetCase> {};

// The turns found reach the target, and one step of a turn fewer falls short.
TEST_P(CoilTargets, AreReachedAndOneStepFewerFallsShort) {
  CoilParameters coil = Coil(GetParam().layers);
  coil.outline = GetParam().outline;
  coil.pointsPerTurn = 16;
  coil.target = CoilTarget{GetParam().nanohenries * 1e-9L, 600};
  const CoilFigures figures = MakeCoil(coil).figures;
  ASSERT_TRUE(figures.inductanceHenries.has_value());
  EXPECT_GE(*figures.inductanceHenries, coil.target->henries);
  EXPECT_EQ(*figures.targetHenries, coil.target->henries);
  const double steps = static_cast<double>(figures.turns) * GetParam().stepsPerTurn;
  EXPECT_NEAR(steps, std::round(steps), 1e-9);
  CoilParameters fewer = coil;
  fewer.target.reset();
  fewer.turns = (std::round(steps) - 1) / GetParam().stepsPerTurn;
  EXPECT_LT(*MakeCoil(fewer).figures.inductanceHenries, coil.target->henries);
  fewer.turns = figures.turns;
  EXPECT_EQ(*MakeCoil(fewer).figures.inductanceHenries, *figures.inductanceHenries);
}

INSTANTIATE_TEST_SUITE_P(Targets, CoilTargets,
                         testing::Values(TargetCase{"RoundLayer", CoilOutline::Circle, {1}, 350, 16},
                                         // Less than one turn's, some 20 nH.
                                         TargetCase{"WithinTheFirstTurn", CoilOutline::Circle, {1}, 10, 16},
                                         TargetCase{"SquareOnTwoLayers", CoilOutline::Square, {1, 6}, 900, 4},
                                         TargetCase{
                                             "HexagonOnFourLayers", CoilOutline::Hexagon, {1, 2, 3, 6}, 2500, 6}),
                         testing_support::CaseName());

// A target beyond what fits within the outer radius is refused with the
// most that does: the coil of every turn up to it.
TEST(CoilFigures, TargetBeyondTheOuterRadiusIsRefusedWithTheMostThatFits) {
  CoilParameters coil = Coil({1});
  coil.pointsPerTurn = 16;
  coil.target = CoilTarget{1e-6L, 250};
  CoilParameters most = coil;
  most.target.reset();
  most.turns = 5;  // (250 - 150) / 20
  const std::string largest = HenriesText(*MakeCoil(most).figures.inductanceHenries).Joined();
  try {
    MakeCoil(coil);
    FAIL() << "a microhenry fits";
  } catch (const CoilRefused& refused) {
    EXPECT_EQ(refused.problem().field, CoilField::Inductance);
    EXPECT_EQ(std::string(refused.what()), "no coil within the outer radius reaches 1.00 uH: the most is " + largest);
  }
}

}  // namespace
}  // namespace kelvane

// Flat coils: the spiral's points, the layers meeting at their vias, the
// figures told of a coil and the values refused.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "autotrax/reader/BoardReader.hpp"
#include "autotrax/writer/PcbText.hpp"
#include "operations/ShapeText.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

CoilParameters Coil(std::vector<std::int32_t> layers) {
  CoilParameters coil;
  coil.centreX = 2000;
  coil.centreY = -1500.5L;
  coil.startAngle = 30;
  coil.innerRadius = 250;
  coil.pitch = 25;
  coil.turns = 3.25L;
  coil.pointsPerTurn = 36;
  coil.width = 10;
  coil.layers = std::move(layers);
  coil.via = {40, 20};
  return coil;
}

struct Made {
  std::string text;
  MadeShape shape;
};

Made MakeCoil(const CoilParameters& coil) {
  Made made;
  made.shape = MakeShapeText({coil, {}}, [&made](std::string_view bytes) { made.text.append(bytes); });
  return made;
}

// Rounding to whole mils, with room for the ties of a centre on a half mil.
constexpr double kHalfMil = 0.5 + 1e-9;

// Chords a layer of a whole number of the blocks a coil is made in: each
// layer keeps its last chord, which ends on its outer (or inner) turn.
TEST(Coil, LayersOfWholeBlocksKeepTheirLastChord) {
  for (const std::int32_t chords : {4095, 4096, 4097, 8192}) {
    SCOPED_TRACE(chords);
    CoilParameters coil = Coil({1, 6});
    coil.turns = 1;
    coil.pointsPerTurn = chords;
    coil.innerRadius = 2000;
    const BoardReading read = ReadBoard(MakeCoil(coil).text);
    ASSERT_TRUE(read.problems.empty());
    ASSERT_EQ(read.board.tracks.size(), 2U * (static_cast<std::size_t>(chords) + 1));
    // Layer 1 ends one turn on from its start at 30 degrees, a pitch out;
    // layer 6 comes back in to where layer 1 began.
    const TrackSegment& last = read.board.tracks[static_cast<std::size_t>(chords)];
    const long double radians = 30.0L / 180 * std::numbers::pi_v<long double>;
    EXPECT_NEAR(static_cast<double>(last.x1), static_cast<double>(2000 + 2025 * std::sin(radians)), kHalfMil);
    EXPECT_NEAR(static_cast<double>(last.y1), static_cast<double>(-1500.5L + 2025 * std::cos(radians)), kHalfMil);
    EXPECT_EQ(read.board.tracks.back().x1, read.board.tracks.front().x1);
    EXPECT_EQ(read.board.tracks.back().y1, read.board.tracks.front().y1);
  }
}

// Each layer's points with the radius the spiral has there, worked out
// here: 117 chords (3.25 turns of 36, rounded up) of 10 degrees each.
TEST(Coil, EveryPointOnTheSpiralWithinRounding) {
  const CoilParameters coil = Coil({1, 6, 3});
  const BoardReading read = ReadBoard(MakeCoil(coil).text);
  ASSERT_TRUE(read.problems.empty());
  ASSERT_EQ(read.board.tracks.size(), 3U * 118);
  ASSERT_EQ(read.board.vias.size(), 2U);
  for (std::size_t k = 0; k < 3; ++k) {
    for (std::size_t j = 0; j <= 117; ++j) {
      const TrackSegment& track = read.board.tracks[k * 118 + j];
      EXPECT_EQ(track.layer, coil.layers[k]);
      const double turned = 10.0 * static_cast<double>(k % 2 == 0 ? j : 117 - j);
      const double radius = 250 + 25 * turned / 360;
      const double angle = (30 + 10.0 * static_cast<double>(k * 117 + j)) * std::numbers::pi / 180;
      EXPECT_NEAR(static_cast<double>(track.x1), 2000 + radius * std::sin(angle), kHalfMil) << k << " " << j;
      EXPECT_NEAR(static_cast<double>(track.y1), -1500.5 + radius * std::cos(angle), kHalfMil) << k << " " << j;
      if (j == 0) {
        EXPECT_TRUE(track.x1 == track.x2 && track.y1 == track.y2);
      }
    }
  }
}

// The via between two layers stands where the one stopped and the next starts.
TEST(Coil, LayersMeetAtTheirVias) {
  const std::string text = MakeCoil(Coil({1, 6})).text;
  const BoardReading read = ReadBoard(text);
  ASSERT_EQ(read.board.tracks.size(), 2U * 118);
  const TrackSegment& last = read.board.tracks[117];
  const TrackSegment& next = read.board.tracks[118];
  EXPECT_EQ(next.x1, last.x1);
  EXPECT_EQ(next.y1, last.y1);
  const std::string via = "FV\r\n" + std::to_string(last.x1) + " " + std::to_string(last.y1) + " 40 20\r\n";
  EXPECT_NE(text.find(TrackDataLine(last) + "\r\n" + via + "FT\r\n"), std::string::npos) << text;
}

// mu0 n^2 d_avg / 2 (ln(2.46 / rho) + 0.2 rho^2) with the diameters at the
// track centres: 500 and 662.5 mils.
TEST(Coil, InductanceOfOneLayerByTheCurrentSheetExpression) {
  const Made made = MakeCoil(Coil({1}));
  ASSERT_TRUE(made.shape.coil.has_value());
  const CoilFigures& figures = *made.shape.coil;
  const double inner = 500 * 25.4e-6;
  const double outer = 662.5 * 25.4e-6;
  const double rho = (outer - inner) / (outer + inner);
  const double expected =
      4e-7 * std::numbers::pi * 3.25 * 3.25 * (outer + inner) / 2 / 2 * (std::log(2.46 / rho) + 0.20 * rho * rho);
  ASSERT_TRUE(figures.inductanceHenries.has_value());
  EXPECT_NEAR(static_cast<double>(*figures.inductanceHenries), expected, expected * 1e-12);
  EXPECT_EQ(DescribeCoil(figures).back(),
            "coil inductance: about " + std::to_string(std::lround(expected * 1e9)) +
                " nH, an estimate by the current-sheet expression for a circular planar spiral");
}

TEST(Coil, FiguresTellTheEndsAndTheLengthAsWritten) {
  const Made made = MakeCoil(Coil({1, 6}));
  const std::vector<BoardTrack> tracks = ReadBoard(made.text).board.tracks;
  const CoilFigures& figures = made.shape.coil.value();
  ASSERT_EQ(tracks.size(), 2U * 118);
  double length = 0;
  for (const TrackSegment& track : tracks) {
    length += std::hypot(static_cast<double>(track.x1 - track.x2), static_cast<double>(track.y1 - track.y2));
  }
  EXPECT_NEAR(static_cast<double>(figures.trackLengthMils), length, 1e-6);
  EXPECT_EQ(figures.start, (BoardPoint{tracks.front().x1, tracks.front().y1}));
  EXPECT_EQ(figures.finish, (BoardPoint{tracks.back().x1, tracks.back().y1}));
  EXPECT_EQ(figures.startLayer, 1);
  EXPECT_EQ(figures.finishLayer, 6);
  EXPECT_FALSE(figures.finishIsOuter);
  EXPECT_FALSE(figures.inductanceHenries.has_value());
}

struct ProblemCase {
  const char* name;
  void (*change)(CoilParameters&);
  CoilField field;
  friend void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }
};

class CoilProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(CoilProblems, AreRefusedWithTheirField) {
  CoilParameters coil = Coil({1, 6});
  GetParam().change(coil);
  const std::optional<CoilProblem> problem = ProblemOf(coil);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->field, GetParam().field);
  EXPECT_THROW(MakeCoil(coil), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CoilProblems,
    testing::Values(ProblemCase{"TurnsThatTouch", [](CoilParameters& c) { c.pitch = 9.5L; }, CoilField::Pitch},
                    ProblemCase{"NoPitch", [](CoilParameters& c) { c.pitch = 0; }, CoilField::Pitch},
                    ProblemCase{"NegativeRadius", [](CoilParameters& c) { c.innerRadius = -1; }, CoilField::Radius},
                    ProblemCase{"NoTurns", [](CoilParameters& c) { c.turns = 0; }, CoilField::Turns},
                    ProblemCase{"NoChords", [](CoilParameters& c) { c.pointsPerTurn = 0; }, CoilField::Points},
                    ProblemCase{"ALayerTwice",
                                [](CoilParameters& c) {
                                  c.layers = {1, 6, 1};
                                },
                                CoilField::Layers},
                    ProblemCase{"SilkAmongThem",
                                [](CoilParameters& c) {
                                  c.layers = {1, 7};
                                },
                                CoilField::Layers},
                    ProblemCase{"NoVia", [](CoilParameters& c) { c.via = {}; }, CoilField::Via}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane

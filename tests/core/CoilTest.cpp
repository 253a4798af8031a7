// Flat coils laid out on their layers: the text of one round layer as it
// has always been, the layers running the same way, the ends where they are
// told to be, the vias clear of every track and of each other, and the
// coils that cannot fit refused with their reason.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "autotrax/reader/BoardReader.hpp"
#include "operations/ShapeText.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

// With 3.25 turns of 36 points a layer has 117 chords. The centre on a half mil puts rounding to
// the test, and a pitch of 25 over a width of 10 leaves 15 mils between turns, so the coil is
// accepted until a test changes it.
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

Made MakeCoil(const CoilParameters& coil, OutputFormat format = OutputFormat::Autotrax) {
  Made made;
  Request request{coil, {}};
  request.output.format = format;
  made.shape = MakeShapeText(request, [&made](std::string_view bytes) { made.text.append(bytes); });
  return made;
}

std::string FileText(const std::string& name) {
  std::ifstream file(std::string(KELVANE_TEST_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One round layer, the coil as it was before any other outline or layout:
// the same bytes, as a board that holds it already has them.
TEST(Coil, OneRoundLayerIsTheTextItHasAlwaysBeen) {
  const CoilParameters coil = Coil({1});
  EXPECT_TRUE(MakeCoil(coil).text == FileText("coil-circle.pcb"));
  EXPECT_TRUE(MakeCoil(coil, OutputFormat::KiCad).text == FileText("coil-circle.kicad_pcb"));
}

struct Point {
  double x = 0, y = 0;
};

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DistanceToTrack(Point p, const TrackSegment& track) {
  const Point a{static_cast<double>(track.x1), static_cast<double>(track.y1)};
  const Point b{static_cast<double>(track.x2), static_cast<double>(track.y2)};
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double squared = dx * dx + dy * dy;
  const double t = squared == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0);
  return Distance(p, {a.x + t * dx, a.y + t * dy});
}

// Each layer's points in the order written: the new point of each track.
std::vector<std::vector<Point>> LayerPoints(const Board& board) {
  std::vector<std::vector<Point>> layers;
  std::int32_t on = -1;
  for (const BoardTrack& track : board.tracks) {
    if (track.layer != on) layers.emplace_back();
    on = track.layer;
    layers.back().push_back({static_cast<double>(track.x1), static_cast<double>(track.y1)});
  }
  return layers;
}

// Degrees clockwise from straight up about the coil's centre.
double AngleOf(Point p, const CoilParameters& coil) {
  return std::atan2(p.x - static_cast<double>(coil.centreX), p.y - static_cast<double>(coil.centreY)) * 180 /
         std::numbers::pi;
}

double RadiusOf(Point p, const CoilParameters& coil) {
  return Distance(p, {static_cast<double>(coil.centreX), static_cast<double>(coil.centreY)});
}

// The degrees a run of points turns about the centre, clockwise positive.
double Turned(const std::vector<Point>& points, const CoilParameters& coil) {
  double turned = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    turned += std::remainder(AngleOf(points[i], coil) - AngleOf(points[i - 1], coil), 360.0);
  }
  return turned;
}

struct LayoutCase {
  const char* name;
  CoilOutline outline;
  std::vector<std::int32_t> layers;
  CoilEnds ends;
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class CoilLayouts : public testing::TestWithParam<LayoutCase> {
 protected:
  CoilParameters Asked() const {
    CoilParameters coil = Coil(GetParam().layers);
    coil.outline = GetParam().outline;
    coil.ends = GetParam().ends;
    coil.halfHeight = 300;
    coil.turns = 3;
    coil.pitch = 30;
    return coil;
  }
};

// On every layer the current turns clockwise, the way the first layer
// turns, by the turns asked for or a little more, never less.
TEST_P(CoilLayouts, EveryLayerTurnsClockwise) {
  const CoilParameters coil = Asked();
  const BoardReading read = ReadBoard(MakeCoil(coil).text);
  ASSERT_TRUE(read.problems.empty());
  const std::vector<std::vector<Point>> layers = LayerPoints(read.board);
  ASSERT_EQ(layers.size(), coil.layers.size());
  for (std::size_t k = 0; k < layers.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(read.board.tracks[0].layer, coil.layers[0]);
    const double turned = Turned(layers[k], coil);
    EXPECT_GT(turned, 360 * 3 - 1);
    EXPECT_LT(turned, 360 * 4);
  }
}

// The ends are the first layer's first point and the last layer's last,
// told with their layers; both outside for an even count unless asked
// inside; never nearer each other than a pitch.
TEST_P(CoilLayouts, EndsAreWhereTheyAreTold) {
  const CoilParameters coil = Asked();
  const Made made = MakeCoil(coil);
  const std::vector<std::vector<Point>> layers = LayerPoints(ReadBoard(made.text).board);
  const CoilFigures& figures = made.shape.coil.value();
  const Point first = layers.front().front();
  const Point last = layers.back().back();
  EXPECT_EQ(figures.start.at, (BoardPoint{std::llround(first.x), std::llround(first.y)}));
  EXPECT_EQ(figures.finish.at, (BoardPoint{std::llround(last.x), std::llround(last.y)}));
  EXPECT_EQ(figures.start.layer, coil.layers.front());
  EXPECT_EQ(figures.finish.layer, coil.layers.back());
  const bool even = coil.layers.size() % 2 == 0;
  const bool bothOutside = even && coil.ends == CoilEnds::Outside;
  EXPECT_EQ(figures.start.outer, bothOutside);
  EXPECT_EQ(figures.finish.outer, !even || bothOutside);
  // The outer turn is 3 pitches out from the first, its side or radius.
  const double firstSide = coil.outline == CoilOutline::Rectangle ? 300 : 250;
  const auto outside = [&](Point end) { return RadiusOf(end, coil) > firstSide + 2.5 * 30; };
  EXPECT_EQ(outside(first), figures.start.outer);
  EXPECT_EQ(outside(last), figures.finish.outer);
  if (coil.layers.size() > 1) {
    EXPECT_GE(Distance(first, last), static_cast<double>(coil.pitch));
  }
}

// No via touches a track other than its own two leads, nor another via.
TEST_P(CoilLayouts, ViasStandClearOfTracksAndEachOther) {
  const CoilParameters coil = Asked();
  const BoardReading read = ReadBoard(MakeCoil(coil).text);
  ASSERT_EQ(read.board.vias.size(), coil.layers.size() - 1);
  const double reach = static_cast<double>(coil.via.diameter) / 2 + coil.width / 2.0;
  for (const BoardVia& via : read.board.vias) {
    const Point at{static_cast<double>(via.x), static_cast<double>(via.y)};
    int leads = 0;
    for (const BoardTrack& track : read.board.tracks) {
      const bool lead = (track.x1 == via.x && track.y1 == via.y) || (track.x2 == via.x && track.y2 == via.y);
      leads += lead && (track.x1 != track.x2 || track.y1 != track.y2);
      if (!lead) {
        EXPECT_GT(DistanceToTrack(at, track), reach) << via.x << " " << via.y;
      }
    }
    EXPECT_EQ(leads, 2) << via.x << " " << via.y;
    for (const BoardVia& other : read.board.vias) {
      if (&other != &via) {
        EXPECT_GT(Distance(at, {static_cast<double>(other.x), static_cast<double>(other.y)}), 40);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, CoilLayouts,
    testing::Values(LayoutCase{"OneRoundLayer", CoilOutline::Circle, {1}, CoilEnds::Outside},
                    LayoutCase{"RoundTwo", CoilOutline::Circle, {1, 6}, CoilEnds::Outside},
                    LayoutCase{"RoundTwoEndsInside", CoilOutline::Circle, {1, 6}, CoilEnds::Inside},
                    LayoutCase{"RoundThree", CoilOutline::Circle, {1, 2, 6}, CoilEnds::Outside},
                    LayoutCase{"RoundFour", CoilOutline::Circle, {1, 2, 3, 6}, CoilEnds::Outside},
                    LayoutCase{"RoundSix", CoilOutline::Circle, {1, 2, 3, 4, 5, 6}, CoilEnds::Outside},
                    LayoutCase{"SquareOne", CoilOutline::Square, {6}, CoilEnds::Outside},
                    LayoutCase{"SquareFour", CoilOutline::Square, {1, 2, 3, 6}, CoilEnds::Outside},
                    LayoutCase{"SquareFourEndsInside", CoilOutline::Square, {1, 2, 3, 6}, CoilEnds::Inside},
                    LayoutCase{"RectangleTwo", CoilOutline::Rectangle, {1, 6}, CoilEnds::Outside},
                    LayoutCase{"HexagonFive", CoilOutline::Hexagon, {1, 2, 3, 4, 6}, CoilEnds::Outside},
                    LayoutCase{"OctagonSix", CoilOutline::Octagon, {6, 5, 4, 3, 2, 1}, CoilEnds::Outside}),
    testing_support::CaseName());

// Chords a layer of a whole number of the blocks a coil is made in: each
// layer keeps its last chord, which ends on its outer turn before the lead
// to its via.
TEST(Coil, LayersOfWholeBlocksKeepTheirLastChord) {
  for (const std::int32_t chords : {4095, 4096, 4097, 8192}) {
    SCOPED_TRACE(chords);
    CoilParameters coil = Coil({1, 6});
    coil.ends = CoilEnds::Inside;
    coil.turns = 1;
    coil.pointsPerTurn = chords;
    coil.innerRadius = 2000;
    const BoardReading read = ReadBoard(MakeCoil(coil).text);
    ASSERT_TRUE(read.problems.empty());
    // Layer 1 ends one turn on from its start at 30 degrees, a pitch out.
    const TrackSegment& last = read.board.tracks[static_cast<std::size_t>(chords)];
    EXPECT_EQ(last.layer, 1);
    const long double radians = 30.0L / 180 * std::numbers::pi_v<long double>;
    EXPECT_NEAR(static_cast<double>(last.x1), static_cast<double>(2000 + 2025 * std::sin(radians)), 0.5 + 1e-9);
    EXPECT_NEAR(static_cast<double>(last.y1), static_cast<double>(-1500.5L + 2025 * std::cos(radians)), 0.5 + 1e-9);
  }
}

// Two layers, their ends both outside and one pitch apart at the least: the
// last layer runs on by the fewest whole degrees that part them; asked for
// a lead angle, by that.
TEST(Coil, LastLayerRunsOnToPartTheEnds) {
  CoilParameters coil = Coil({1, 6});
  coil.turns = 3;
  const CoilFigures made = MakeCoil(coil).shape.coil.value();
  const double outer = 250 + 25 * 3;
  // A pitch apart on the outer turn: 2 asin(25 / 2 / 325), about 4.4 degrees.
  const double fewest = std::ceil(2 * std::asin(25.0 / 2 / outer) * 180 / std::numbers::pi);
  EXPECT_NEAR(static_cast<double>(made.leadAngle), fewest, 1);
  coil.leadAngle = 90;
  const Made ninety = MakeCoil(coil);
  const std::vector<std::vector<Point>> layers = LayerPoints(ReadBoard(ninety.text).board);
  EXPECT_NEAR(std::remainder(AngleOf(layers.back().back(), coil) - 30 - 90, 360.0), 0, 0.2);
  EXPECT_NEAR(RadiusOf(layers.back().back(), coil), outer + 25.0 / 4, 0.8);
}

struct RefusalCase {
  const char* name;
  void (*change)(CoilParameters&);
  CoilField field;
  const char* text;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class CoilRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(CoilRefusals, AreToldWithTheirFieldAndReason) {
  CoilParameters coil = Coil({1, 6});
  GetParam().change(coil);
  std::optional<CoilProblem> problem = ProblemOf(coil);
  if (!problem) {
    try {
      LayOutCoil(coil);
    } catch (const CoilRefused& refused) {
      problem = refused.problem();
    }
  }
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->field, GetParam().field);
  EXPECT_EQ(problem->text, GetParam().text);
  EXPECT_THROW(MakeCoil(coil), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CoilRefusals,
    testing::Values(
        RefusalCase{"TurnsThatTouch", [](CoilParameters& c) { c.pitch = 9.5L; }, CoilField::Pitch,
                    "turns closer than the width of 10 would touch"},
        RefusalCase{"NoPitch", [](CoilParameters& c) { c.pitch = 0; }, CoilField::Pitch,
                    "a coil's pitch is more than 0"},
        RefusalCase{"NegativeRadius", [](CoilParameters& c) { c.innerRadius = -1; }, CoilField::Radius,
                    "a coil's inner radius is 0 or more"},
        RefusalCase{"NoTurns", [](CoilParameters& c) { c.turns = 0; }, CoilField::Turns,
                    "a coil has more than 0 turns"},
        RefusalCase{"NoChords", [](CoilParameters& c) { c.pointsPerTurn = 0; }, CoilField::Points,
                    "a coil has at least 1 chord per turn"},
        RefusalCase{"ALayerTwice",
                    [](CoilParameters& c) {
                      c.layers = {1, 6, 1};
                    },
                    CoilField::Layers, "a coil's layers are copper layers 1 to 6, each used once"},
        RefusalCase{"SilkAmongThem",
                    [](CoilParameters& c) {
                      c.layers = {1, 7};
                    },
                    CoilField::Layers, "a coil's layers are copper layers 1 to 6, each used once"},
        RefusalCase{"LayersOnABoardOfNoThickness", [](CoilParameters& c) { c.board.boardThickness = 0; },
                    CoilField::BoardThickness, "a board of layers one above another is more than 0 thick"},
        RefusalCase{"NoVia", [](CoilParameters& c) { c.via = {}; }, CoilField::Via,
                    "missing: a coil on several layers needs the size of its vias"},
        RefusalCase{"FlatRectangle",
                    [](CoilParameters& c) {
                      c.outline = CoilOutline::Rectangle;
                      c.halfHeight = 0;
                    },
                    CoilField::HalfHeight, "a rectangle coil's half height is more than 0"},
        RefusalCase{"RoundedCircle", [](CoilParameters& c) { c.rounding = 10; }, CoilField::Rounding,
                    "a circle has no corners to round"},
        RefusalCase{"CornersRoundedPastTheSides",
                    [](CoilParameters& c) {
                      c.outline = CoilOutline::Square;
                      c.rounding = 240;
                    },
                    CoilField::Rounding,
                    "a corner's radius is at most 237.5, half a pitch less than the first turn's nearest side"},
        // A via of 40 needs 40 from the track centres: its radius, half a width
        // and the gap of 15 between turns; the chords bow in a little more.
        RefusalCase{"NoRoomForTheVia", [](CoilParameters& c) { c.innerRadius = 20; }, CoilField::Radius,
                    "no room inside the innermost turn for a via of 40: a radius of at least 40.1"},
        RefusalCase{"EndsTogether",
                    [](CoilParameters& c) {
                      c.turns = 3;
                      c.leadAngle = 0;
                    },
                    CoilField::LeadAngle, "the ends would stand 0 apart, less than the pitch of 25"},
        RefusalCase{"ViasThatCannotBeSpread",
                    [](CoilParameters& c) {
                      c.layers = {1, 2, 3, 4, 5, 6};
                      c.innerRadius = 45;
                    },
                    CoilField::Via,
                    "the 5 vias between the coil's layers do not fit beside each other and its ends: a larger "
                    "radius, smaller vias or fewer layers"}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane

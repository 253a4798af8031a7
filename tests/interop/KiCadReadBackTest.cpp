// kelvane-arc --format kicad boards read by KiCad's own reader (pcbnew) and
// by pcb-rnd: every segment's ends in nanometres, its width, layer and net,
// exactly as worked out here on their own.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "interop/KiCadImport.hpp"
#include "interop/PcbRndImport.hpp"
#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::KiCadItem;

struct BoardCase {
  const char* name;
  std::vector<std::string> arguments;
  // The same arc for the working out here, in mils.
  long double x, y, start, end, radius;
  int points;
  long double widthMils;
  std::string kind;   // "segment" or "line"
  std::string layer;  // KiCad's name
  std::string net;
  std::string pcbRndLayer;  // pcb-rnd keeps the file's layer names
  friend void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }
};

constexpr long double kMillimetresPerMil = 0.0254L;

// Each point with sine and cosine taken one at a time, times 25400 and
// rounded to nearest, ties to even; Y turned to grow down.
std::vector<KiCadItem> WorkedOut(const BoardCase& c) {
  const auto x = [&c](long double a) {
    return std::llrint((c.x + c.radius * std::sin(a / 360 * (2 * std::numbers::pi_v<long double>))) * 25400);
  };
  const auto y = [&c](long double a) {
    return -std::llrint((c.y + c.radius * std::cos(a / 360 * (2 * std::numbers::pi_v<long double>))) * 25400);
  };
  const long double step = (c.end - c.start) / c.points;
  std::vector<KiCadItem> items;
  long double previous = c.start;
  for (int i = 0; i <= c.points; ++i) {
    const long double angle = step * i + c.start;
    KiCadItem item{c.kind,  x(previous), y(previous), x(angle), y(angle), std::llrint(c.widthMils * 25400),
                   c.layer, 0,           0,           0,        0,        c.net};
    if (item.x1 != item.x2 || item.y1 != item.y2) items.push_back(item);
    previous = angle;
  }
  return items;
}

std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& extra) {
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

class KiCadReadsBack : public testing::TestWithParam<BoardCase> {
 protected:
  std::string WriteBoard() {
    const std::string file = dir_.File("arc.kicad_pcb");
    const auto result =
        testing_support::RunProcess(KELVANE_ARC_PATH, With(GetParam().arguments, {"--format", "kicad", "-o", file}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return file;
  }
  testing_support::TempDir dir_;
};

TEST_P(KiCadReadsBack, InPcbnewExactlyToTheNanometre) {
  ASSERT_TRUE(testing_support::PcbnewAvailable()) << testing_support::kPcbnewMissing;
  const testing_support::KiCadImport imported = testing_support::ImportWithKiCad(WriteBoard());
  ASSERT_TRUE(imported.ran) << imported.log;
  const std::vector<KiCadItem> expected = WorkedOut(GetParam());
  ASSERT_EQ(imported.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(imported.items[i], expected[i]) << "item " << i;
}

// pcb-rnd moves a KiCad board to fit its own sheet, so the chords are
// compared from the first one's start.
TEST_P(KiCadReadsBack, InPcbRnd) {
  ASSERT_TRUE(testing_support::PcbRndAvailable()) << testing_support::kPcbRndMissing;
  const auto imported = testing_support::ImportWithPcbRnd(WriteBoard(), dir_.path().string());
  ASSERT_TRUE(imported.ran) << imported.log;
  const std::vector<KiCadItem> expected = WorkedOut(GetParam());
  ASSERT_EQ(imported.tracks.size(), expected.size());
  const auto& origin = imported.tracks.front();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("track " + std::to_string(i));
    const auto& track = imported.tracks[i];
    EXPECT_EQ(track.layer, GetParam().pcbRndLayer);
    EXPECT_NEAR(track.width * 25400, static_cast<double>(expected[i].width), 1);
    for (const auto& [got, want] : {std::pair{track.x1 - origin.x1, expected[i].x1 - expected[0].x1},
                                    std::pair{track.x2 - origin.x1, expected[i].x2 - expected[0].x1},
                                    std::pair{track.y1 - origin.y1, expected[0].y1 - expected[i].y1},
                                    std::pair{track.y2 - origin.y1, expected[0].y1 - expected[i].y2}}) {
      EXPECT_NEAR(got * 25400, static_cast<double>(want), 2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, KiCadReadsBack,
    testing::Values(BoardCase{"TopWithNet",
                              {"--x", "1000", "--y", "1000", "--start", "0", "--end", "90", "--radius", "500",
                               "--points", "8", "--width", "10", "--layer", "1", "--net", "GND"},
                              1000,
                              1000,
                              0,
                              90,
                              500,
                              8,
                              10,
                              "segment",
                              "F.Cu",
                              "GND",
                              "F.Cu"},
                    BoardCase{"InnerLayerQuotedNet",
                              {"--x", "-1234.5", "--y", "777.25", "--start", "-37.5", "--end", "301", "--radius",
                               "1234.567", "--points", "97", "--width", "12", "--layer", "3", "--net", "A \"B\" \\C"},
                              -1234.5L,
                              777.25L,
                              -37.5L,
                              301,
                              1234.567L,
                              97,
                              12,
                              "segment",
                              "In2.Cu",
                              "A \"B\" \\C",
                              "In2.Cu"},
                    BoardCase{"Utf8Net",
                              {"--x", "100", "--y", "200", "--start", "10", "--end", "80", "--radius", "300",
                               "--points", "5", "--width", "10", "--layer", "1", "--net", "V\u00b5+"},
                              100,
                              200,
                              10,
                              80,
                              300,
                              5,
                              10,
                              "segment",
                              "F.Cu",
                              "V\u00b5+",
                              "F.Cu"},
                    BoardCase{"BottomInMillimetres",
                              {"--unit", "mm", "--x", "25.4", "--y", "12.7", "--start", "-30", "--end", "300",
                               "--radius", "10", "--points", "60", "--width", "0.25", "--layer", "6"},
                              25.4L / kMillimetresPerMil,
                              12.7L / kMillimetresPerMil,
                              -30,
                              300,
                              10 / kMillimetresPerMil,
                              60,
                              0.25L / kMillimetresPerMil,
                              "segment",
                              "B.Cu",
                              "",
                              "B.Cu"},
                    BoardCase{"TopSilkAnticlockwise",
                              {"--x", "1500", "--y", "1200", "--start", "300", "--end", "45", "--radius", "1000",
                               "--points", "40", "--width", "8", "--layer", "7"},
                              1500,
                              1200,
                              300,
                              45,
                              1000,
                              40,
                              8,
                              "line",
                              "F.Silkscreen",
                              "",
                              "F.SilkS"},
                    BoardCase{"Outline",
                              {"--x", "0", "--y", "0", "--start", "0", "--end", "360", "--radius", "2000", "--points",
                               "72", "--width", "5", "--layer", "11"},
                              0,
                              0,
                              0,
                              360,
                              2000,
                              72,
                              5,
                              "line",
                              "Edge.Cuts",
                              "",
                              "Edge.Cuts"}),
    testing_support::CaseName());

// The arc worked out here on its own, in nanometres on KiCad's board.
struct Circle {
  long double x, y, radius;  // the centre, Y down
  long double PointX(long double degrees) const {
    return x + radius * std::sin(degrees / 360 * (2 * std::numbers::pi_v<long double>));
  }
  long double PointY(long double degrees) const {
    return y - radius * std::cos(degrees / 360 * (2 * std::numbers::pi_v<long double>));
  }
};

std::vector<KiCadItem> ReadBackWithPcbnew(const testing_support::TempDir& dir,
                                          const std::vector<std::string>& arguments) {
  const std::string file = dir.File("arc.kicad_pcb");
  std::vector<std::string> all = arguments;
  all.insert(all.end(), {"--format", "kicad", "-o", file});
  const auto result = testing_support::RunProcess(KELVANE_ARC_PATH, all);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  const testing_support::KiCadImport imported = testing_support::ImportWithKiCad(file);
  EXPECT_TRUE(imported.ran) << imported.log;
  return imported.items;
}

struct ArcsCase {
  const char* name;
  std::vector<std::string> arguments;
  Circle circle;  // nanometres
  long double start, end;
  std::vector<std::string> kinds;
  std::string layer, net;
  friend void PrintTo(const ArcsCase& c, std::ostream* os) { *os << c.name; }
};

class KiCadArcs : public testing::TestWithParam<ArcsCase> {
 protected:
  testing_support::TempDir dir_;
};

// One arc a piece of at most half a turn, through the engine's points: its
// ends exact to the nanometre, its centre and radius as KiCad finds them
// within 2 nm (the circle through three points each rounded to the
// nanometre, the smaller a piece the farther it may stray), its sweep as
// KiCad reads it the piece's own.
TEST_P(KiCadArcs, ReadByPcbnewAsTrueArcs) {
  ASSERT_TRUE(testing_support::PcbnewAvailable()) << testing_support::kPcbnewMissing;
  const ArcsCase& c = GetParam();
  const std::vector<KiCadItem> items = ReadBackWithPcbnew(dir_, With(c.arguments, {"--arcs"}));
  ASSERT_EQ(items.size(), c.kinds.size());
  const long double piece = (c.end - c.start) / static_cast<long double>(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    const KiCadItem& arc = items[i];
    EXPECT_EQ(arc.kind, c.kinds[i]);
    EXPECT_EQ(arc.layer, c.layer);
    EXPECT_EQ(arc.net, c.net);
    const long double from = c.start + piece * static_cast<long double>(i);
    EXPECT_EQ(arc.x1, std::llrint(c.circle.PointX(from)));
    EXPECT_EQ(arc.y1, std::llrint(c.circle.PointY(from)));
    EXPECT_EQ(arc.x2, std::llrint(c.circle.PointX(from + piece)));
    EXPECT_EQ(arc.y2, std::llrint(c.circle.PointY(from + piece)));
    EXPECT_NEAR(static_cast<double>(arc.centreX), static_cast<double>(c.circle.x), 2);
    EXPECT_NEAR(static_cast<double>(arc.centreY), static_cast<double>(c.circle.y), 2);
    EXPECT_NEAR(arc.radius, static_cast<double>(c.circle.radius), 2);
    // The piece's own sweep as KiCad takes it, never the other way round.
    EXPECT_NEAR(std::fabs(arc.tenthsOfDegree) / 10, std::fabs(static_cast<double>(piece)), 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, KiCadArcs,
    testing::Values(ArcsCase{"CopperWithNet",
                             {"--x", "1000", "--y", "500", "--start", "10", "--end", "100", "--radius", "100",
                              "--points", "8", "--width", "10", "--layer", "1", "--net", "GND"},
                             {25400000, -12700000, 2540000},
                             10,
                             100,
                             {"arc"},
                             "F.Cu",
                             "GND"},
                    ArcsCase{"AnticlockwiseOnBottom",
                             {"--unit", "mm", "--x", "-20", "--y", "30.5", "--start", "300", "--end", "45", "--radius",
                              "7.25", "--points", "8", "--width", "0.2", "--layer", "6"},
                             {-20000000, -30500000, 7250000},
                             300,
                             45,
                             {"arc", "arc"},
                             "B.Cu",
                             ""},
                    // Nearly a whole turn, which KiCad reads as a tiny arc in one piece.
                    ArcsCase{"NearlyAWholeTurn",
                             {"--x", "1000", "--y", "1000", "--start", "0", "--end", "359.99", "--radius", "1000",
                              "--points", "64", "--width", "10"},
                             {25400000, -25400000, 25400000},
                             0,
                             359.99L,
                             {"arc", "arc"},
                             "F.Cu",
                             ""},
                    ArcsCase{"NearlyAWholeTurnSmall",
                             {"--x", "0", "--y", "0", "--start", "0", "--end", "359.98", "--radius", "100", "--points",
                              "64", "--width", "10"},
                             {0, 0, 2540000},
                             0,
                             359.98L,
                             {"arc", "arc"},
                             "F.Cu",
                             ""},
                    ArcsCase{"NearlyTwoTurns",
                             {"--x", "0", "--y", "0", "--start", "0", "--end", "719.99", "--radius", "1000", "--points",
                              "64", "--width", "10"},
                             {0, 0, 25400000},
                             0,
                             719.99L,
                             {"arc", "arc", "arc", "arc"},
                             "F.Cu",
                             ""},
                    ArcsCase{"JustOverHalfATurn",
                             {"--x", "0", "--y", "0", "--start", "0", "--end", "359.9", "--radius", "1000", "--points",
                              "64", "--width", "10"},
                             {0, 0, 25400000},
                             0,
                             359.9L,
                             {"arc", "arc"},
                             "F.Cu",
                             ""},
                    ArcsCase{"WholeOutlineInTwo",
                             {"--x", "0", "--y", "0", "--start", "0", "--end", "360", "--radius", "2000", "--points",
                              "72", "--width", "5", "--layer", "11"},
                             {0, 0, 50800000},
                             0,
                             360,
                             {"gr_arc", "gr_arc"},
                             "Edge.Cuts",
                             ""}),
    testing_support::CaseName());

struct ViaRingCase {
  const char* name;
  std::vector<std::string> arguments;
  Circle circle;  // nanometres
  long double start, end;
  int points;
  bool lastIsFirst;
  std::size_t tracks;  // the segments or arcs before the vias
  friend void PrintTo(const ViaRingCase& c, std::ostream* os) { *os << c.name; }
};

class KiCadViaRings : public testing::TestWithParam<ViaRingCase> {
 protected:
  testing_support::TempDir dir_;
};

// A via through F.Cu and B.Cu on each point, to the nanometre, with its
// size, drill and net, after the tracks where they are asked for.
TEST_P(KiCadViaRings, ReadByPcbnewOnTheArcsPoints) {
  ASSERT_TRUE(testing_support::PcbnewAvailable()) << testing_support::kPcbnewMissing;
  const ViaRingCase& c = GetParam();
  const std::vector<KiCadItem> items = ReadBackWithPcbnew(dir_, c.arguments);
  const std::size_t vias = static_cast<std::size_t>(c.points) + (c.lastIsFirst ? 0 : 1);
  ASSERT_EQ(items.size(), c.tracks + vias);
  for (std::size_t i = 0; i < vias; ++i) {
    SCOPED_TRACE("via " + std::to_string(i));
    const KiCadItem& via = items[c.tracks + i];
    const long double angle = (c.end - c.start) / c.points * static_cast<long double>(i) + c.start;
    const std::int64_t x = std::llrint(c.circle.PointX(angle));
    const std::int64_t y = std::llrint(c.circle.PointY(angle));
    EXPECT_EQ(via, (KiCadItem{"via", x, y, x, y, 1016000, "F.Cu-B.Cu", 0, 0, 0, 0, "GND", 508000}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rings, KiCadViaRings,
    testing::Values(ViaRingCase{"WholeTurnOfVias",
                                {"--x", "1000", "--y", "500", "--start", "15", "--end", "375", "--radius", "300",
                                 "--points", "12", "--width", "10", "--vias", "40:20", "--net", "GND"},
                                {25400000, -12700000, 7620000},
                                15,
                                375,
                                12,
                                true,
                                0},
                    ViaRingCase{"ArcSegmentsThenVias",
                                {"--unit",  "mm",    "--x",    "-20",         "--y",      "30.5",     "--start",
                                 "300",     "--end", "45",     "--radius",    "7.25",     "--points", "9",
                                 "--width", "0.2",   "--vias", "1.016:0.508", "--tracks", "--net",    "GND"},
                                {-20000000, -30500000, 7250000},
                                300,
                                45,
                                9,
                                false,
                                9},
                    ViaRingCase{
                        "KiCad6ArcThenVias",
                        {"--x",      "0", "--y",     "0",  "--start", "0",     "--end",    "90",     "--radius", "1000",
                         "--points", "6", "--width", "10", "--vias",  "40:20", "--tracks", "--arcs", "--net",    "GND"},
                        {0, 0, 25400000},
                        0,
                        90,
                        6,
                        false,
                        1}),
    testing_support::CaseName());

// The clipboard's form: the centre on (0, 0), where a paste puts the cursor.
TEST(KiCadPlacement, RelativeSegmentsLieOnACircleAboutTheOrigin) {
  ASSERT_TRUE(testing_support::PcbnewAvailable()) << testing_support::kPcbnewMissing;
  const testing_support::TempDir dir;
  const std::vector<KiCadItem> items =
      ReadBackWithPcbnew(dir, {"--x", "1234.5", "--y", "-777", "--start", "-40", "--end", "200", "--radius", "321.5",
                               "--points", "30", "--width", "10", "--relative"});
  ASSERT_EQ(items.size(), 30U);
  for (const KiCadItem& item : items) {
    for (const auto& [x, y] : {std::pair{item.x1, item.y1}, std::pair{item.x2, item.y2}}) {
      EXPECT_NEAR(std::hypot(static_cast<double>(x), static_cast<double>(y)), 321.5 * 25400, 1);
    }
  }
}

// In KiCad's own frame the centre lands at the coordinates given, Y down,
// and the first chord starts straight above it.
TEST(KiCadPlacement, KiCadFrameCentresOnKiCadsCoordinates) {
  ASSERT_TRUE(testing_support::PcbnewAvailable()) << testing_support::kPcbnewMissing;
  const testing_support::TempDir dir;
  const std::vector<KiCadItem> items =
      ReadBackWithPcbnew(dir, {"--unit", "mm", "--x", "100", "--y", "50", "--start", "0", "--end", "90", "--radius",
                               "10", "--points", "9", "--width", "0.25", "--kicad-frame"});
  ASSERT_EQ(items.size(), 9U);
  EXPECT_EQ(items.front().x1, 100000000);
  EXPECT_EQ(items.front().y1, 40000000);
  EXPECT_EQ(items.back().x2, 110000000);
  EXPECT_EQ(items.back().y2, 50000000);
  for (const KiCadItem& item : items) {
    EXPECT_NEAR(std::hypot(static_cast<double>(item.x2 - 100000000), static_cast<double>(item.y2 - 50000000)), 1e7, 1);
  }
}

// KiCad keeps a coordinate of 1518.485687 mm as it is, on either side of
// either axis; a nanometre more it clamps, which kelvane-arc refuses
// (KiCadLimitsTest).
TEST(KiCadEdge, ReadAsWrittenAtTheLimit) {
  ASSERT_TRUE(testing_support::PcbnewAvailable()) << testing_support::kPcbnewMissing;
  const testing_support::TempDir dir;
  constexpr std::int64_t kEdge = 1518485687;
  for (const auto& [x, y, nanometresX, nanometresY] : {std::tuple{"1518.485687", "0", kEdge, std::int64_t{0}},
                                                       std::tuple{"-1518.485687", "0", -kEdge, std::int64_t{0}},
                                                       std::tuple{"0", "1518.485687", std::int64_t{0}, -kEdge},
                                                       std::tuple{"0", "-1518.485687", std::int64_t{0}, kEdge}}) {
    SCOPED_TRACE(std::string(x) + ", " + y);
    const std::string file = dir.File("edge.kicad_pcb");
    const auto written = testing_support::RunProcess(
        KELVANE_ARC_PATH, {"via-ring", "--unit", "mm",      "--x",      x,       "--y",      y,   "--start",
                           "0",        "--end",  "90",      "--radius", "0",     "--points", "1", "--width",
                           "0.25",     "--vias", "0.6:0.3", "--format", "kicad", "-o",       file});
    ASSERT_EQ(written.exitStatus, 0) << written.err;
    const testing_support::KiCadImport imported = testing_support::ImportWithKiCad(file);
    ASSERT_TRUE(imported.ran) << imported.log;
    ASSERT_FALSE(imported.items.empty());
    for (const KiCadItem& via : imported.items) {
      EXPECT_EQ(via.kind, "via");
      EXPECT_EQ(std::pair(via.x1, via.y1), std::pair(nanometresX, nanometresY));
    }
  }
}

}  // namespace
}  // namespace kelvane

// Bends and lengths laid on a board's tracks: meanders that reach a length,
// arcs asked by their length, buses rounded together, each measured here
// from the tracks as written, parsed apart from the program's own reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "operations/BoardChanges.hpp"
#include "operations/BoardShapes.hpp"
#include "operations/RequestReading.hpp"
#include "operations/ShapeText.hpp"
#include "support/CaseName.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
using F = RequestField;

struct Written {
  long long x1, y1, x2, y2;
  int width, layer;
};

// Every "FT" record of a text: its data line's first six numbers.
std::vector<Written> TracksIn(const std::string& text) {
  std::istringstream lines(text);
  std::vector<Written> tracks;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != "FT" || !std::getline(lines, line)) continue;
    std::istringstream data(line);
    Written track{};
    data >> track.x1 >> track.y1 >> track.x2 >> track.y2 >> track.width >> track.layer;
    tracks.push_back(track);
  }
  return tracks;
}

double LengthOf(const Written& track) {
  return std::hypot(static_cast<double>(track.x1 - track.x2), static_cast<double>(track.y1 - track.y2));
}

std::string Record(long long x1, long long y1, long long x2, long long y2, int width) {
  return "FT\r\n" + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2) + " " + std::to_string(width) + " 1 1\r\n";
}

std::string BoardOf(const std::string& records) { return "PCB FILE 4\r\n" + records + "ENDPCB\r\n"; }

Request RequestOf(ShapeKind kind, std::map<RequestField, std::string> texts, OutputOptions output = {}) {
  ShapeDescription description;
  description.kind = kind;
  description.texts = std::move(texts);
  RequestReading reading = ReadRequest(description, output);
  if (reading.problem) ADD_FAILURE() << reading.problem->reason;
  return *reading.request;
}

// ---- Meanders ---------------------------------------------------------------

struct Point {
  long long x, y;
  friend bool operator==(const Point&, const Point&) = default;
};

Point EndOf(const Written& track, bool second) {
  return second ? Point{track.x2, track.y2} : Point{track.x1, track.y1};
}

// The tracks from `start`, each joined to the one before it end to end,
// until no other track ends there.
std::vector<Written> ChainFrom(std::vector<Written> tracks, Point start) {
  std::vector<Written> chain;
  Point at = start;
  for (bool found = true; found;) {
    found = false;
    for (auto track = tracks.begin(); track != tracks.end(); ++track) {
      for (const bool second : {false, true}) {
        if (!(EndOf(*track, second) == at)) continue;
        at = EndOf(*track, !second);
        Written oriented = *track;
        if (second) oriented = {track->x2, track->y2, track->x1, track->y1, track->width, track->layer};
        chain.push_back(oriented);
        tracks.erase(track);
        found = true;
        break;
      }
      if (found) break;
    }
  }
  return chain;
}

double Sum(const std::vector<Written>& tracks) {
  double length = 0;
  for (const Written& track : tracks) length += LengthOf(track);
  return length;
}

struct MeanderCase {
  const char* name;
  Point from, to;
  int width;
  double length;
  std::optional<double> spacing;  // else three widths
  friend void PrintTo(const MeanderCase& c, std::ostream* os) { *os << c.name; }
};

class MeanderOnABoard : public testing::TestWithParam<MeanderCase> {
 protected:
  TempDir dir_;
  std::string board_ = dir_.File("board.pcb");
};

// The chain from the track's first end: its length within a mil of the one
// asked, ending where the track did; every turn from one track to the next
// a chord's, no corner; the runs across the track a spacing apart.
TEST_P(MeanderOnABoard, ReachesTheLengthWithItsEndsWhereTheyWere) {
  const MeanderCase& c = GetParam();
  const std::string before = BoardOf(Record(c.from.x, c.from.y, c.to.x, c.to.y, c.width));
  WriteBytes(board_, before);
  std::map<RequestField, std::string> texts{
      {F::Along, std::to_string((c.from.x + c.to.x) / 2) + ":" + std::to_string((c.from.y + c.to.y) / 2)},
      {F::Length, std::to_string(c.length)}};
  if (c.spacing) texts[F::Spacing] = std::to_string(*c.spacing);
  AddShapeToBoard(board_, {RequestOf(ShapeKind::Meander, texts)});
  const std::vector<Written> all = TracksIn(ReadBytes(board_));
  const std::vector<Written> chain = ChainFrom(all, c.from);
  ASSERT_EQ(chain.size(), all.size()) << "every track is of the one chain";
  EXPECT_EQ(EndOf(chain.back(), true), c.to);
  EXPECT_NEAR(Sum(chain), c.length, 1.0);

  const double spacing = c.spacing.value_or(3.0 * c.width);
  const double ax = static_cast<double>(c.to.x - c.from.x), ay = static_cast<double>(c.to.y - c.from.y);
  const double stretch = std::hypot(ax, ay);
  std::vector<double> runs;
  // Tracks of a few mils point wherever the rounding of their ends takes
  // them: the turns are those between the longer ones.
  const Written* last = nullptr;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const Written& track = chain[i];
    const double dx = static_cast<double>(track.x2 - track.x1), dy = static_cast<double>(track.y2 - track.y1);
    if (LengthOf(track) < 5) continue;
    if (last != nullptr) {
      const double lx = static_cast<double>(last->x2 - last->x1), ly = static_cast<double>(last->y2 - last->y1);
      const double turn = std::fabs(std::atan2(lx * dy - ly * dx, lx * dx + ly * dy)) * 180 / std::numbers::pi;
      EXPECT_LT(turn, 50.0) << "a corner at track " << i;
    }
    last = &track;
    // A run stands square to the track's line; a bend's chords lean.
    if (std::fabs(dx * ax + dy * ay) / (LengthOf(track) * stretch) < 0.05) {
      const double mx = static_cast<double>(track.x1 + track.x2 - 2 * c.from.x) / 2;
      const double my = static_cast<double>(track.y1 + track.y2 - 2 * c.from.y) / 2;
      runs.push_back((mx * ax + my * ay) / stretch);
    }
  }
  ASSERT_GE(runs.size(), 2U);
  std::ranges::sort(runs);
  for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_GE(runs[i] - runs[i - 1], spacing - 1.5) << "run " << i;
}

INSTANTIATE_TEST_SUITE_P(Lengths, MeanderOnABoard,
                         testing::Values(MeanderCase{"AlongX", {1000, 1000}, {3000, 1000}, 20, 3000, std::nullopt},
                                         MeanderCase{"DownY", {2000, 4000}, {2000, 2500}, 10, 2000, 50.0},
                                         MeanderCase{"Diagonal", {1000, 1000}, {2400, 2400}, 20, 2600, std::nullopt},
                                         MeanderCase{"FewRuns", {1000, 1000}, {3000, 1000}, 20, 2100, std::nullopt}),
                         testing_support::CaseName());

// A length beyond what fits is refused with the longest that does, and
// that length is reached.
TEST(MeanderRefused, TellsTheLongestItHolds) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  const std::string before = BoardOf(Record(1000, 1000, 2000, 1000, 20));
  WriteBytes(board, before);
  std::string longest;
  try {
    AddShapeToBoard(board, {RequestOf(ShapeKind::Meander, {{F::Along, "1500:1000"}, {F::Length, "100000"}})});
    FAIL() << "a length of 100000 mils fits no meander of a 1000 mil track";
  } catch (const BoardError& error) {
    EXPECT_EQ(error.refusal(), BoardRefusal::LengthOutOfReach);
    longest = error.values().at(1);
    EXPECT_NE(std::string(error.what()).find("makes its chain at most " + longest + " mils long, short of 100000.0"),
              std::string::npos)
        << error.what();
  }
  EXPECT_EQ(ReadBytes(board), before);
  ASSERT_GT(std::stod(longest), 1000.0);
  // The figure is told to a tenth of a mil, rounded either way.
  const double reachable = std::stod(longest) - 0.1;
  AddShapeToBoard(board,
                  {RequestOf(ShapeKind::Meander, {{F::Along, "1500:1000"}, {F::Length, std::to_string(reachable)}})});
  EXPECT_NEAR(Sum(TracksIn(ReadBytes(board))), reachable, 1.0);
}

struct StretchRefusalCase {
  const char* name;
  std::map<RequestField, std::string> texts;
  BoardRefusal refusal;
  std::string reason;
  friend void PrintTo(const StretchRefusalCase& c, std::ostream* os) { *os << c.name; }
};

class MeanderStretchRefused : public testing::TestWithParam<StretchRefusalCase> {};

// No meander fits the 1000 mil track 10 wide, whatever its length: told why,
// the board as it was.
TEST_P(MeanderStretchRefused, SaysWhyNoneFits) {
  const StretchRefusalCase& c = GetParam();
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  const std::string before = BoardOf(Record(1000, 1000, 2000, 1000, 10));
  WriteBytes(board, before);
  std::map<RequestField, std::string> texts = c.texts;
  texts[F::Along] = "1500:1000";
  texts[F::Length] = "1500";
  try {
    AddShapeToBoard(board, {RequestOf(ShapeKind::Meander, texts)});
    ADD_FAILURE() << "not refused";
  } catch (const BoardError& error) {
    EXPECT_EQ(error.refusal(), c.refusal);
    EXPECT_EQ(std::string(error.what()), board + ": " + c.reason + "; nothing was changed");
  }
  EXPECT_EQ(ReadBytes(board), before);
}

// The bends are half turns of half the spacing's radius, so a run reaches at
// least the spacing across; the track holds two runs and a spacing clear at
// each end, four spacings.
INSTANTIATE_TEST_SUITE_P(
    Values, MeanderStretchRefused,
    testing::Values(
        StretchRefusalCase{"SpacingOfTheWidth", {{F::Spacing, "10"}}, BoardRefusal::SpacingNotPastWidth,
                           "a spacing of 10.0 mils (--spacing) is not more than the width of 10 mils of the track "
                           "1000:1000 to 2000:1000 on layer 1, so the copper of the meander's runs would merge"},
        StretchRefusalCase{"SpacingBelowTheWidth", {{F::Spacing, "5"}}, BoardRefusal::SpacingNotPastWidth,
                           "a spacing of 5.0 mils (--spacing) is not more than the width of 10 mils of the track "
                           "1000:1000 to 2000:1000 on layer 1, so the copper of the meander's runs would merge"},
        StretchRefusalCase{"AmplitudeBelowTheBends", {{F::Amplitude, "10"}}, BoardRefusal::AmplitudeBelowBends,
                           "an amplitude of 10.0 mils is less than the 30.0 mils that the half-turn bends of a meander "
                           "on the track 1000:1000 to 2000:1000 on layer 1 need at the least"},
        StretchRefusalCase{"TrackTooShort", {{F::Spacing, "300"}}, BoardRefusal::TrackTooShortForMeander,
                           "the track 1000:1000 to 2000:1000 on layer 1 is 1000.0 mils long, too short for a meander "
                           "of this spacing, which needs at least 1200.0 mils"}),
    testing_support::CaseName());

struct MissCase {
  const char* name;
  std::map<RequestField, std::string> texts;
  bool misses;  // as measured here, so that both ways are tried
  friend void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }
};

class MeanderLengthTold : public testing::TestWithParam<MissCase> {};

// The tracks as written, rounded to whole mils, measured here: where they
// miss the length by more than half a mil, a warning tells the length they
// reach; where they do not, none.
TEST_P(MeanderLengthTold, WhereTheTracksMissIt) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, BoardOf(Record(1000, 2000, 3000, 2000, 10)));
  std::map<RequestField, std::string> texts = GetParam().texts;
  texts[F::Along] = "2000:2000";
  std::vector<ArcWarning> warnings;
  AddShapeToBoard(board, {RequestOf(ShapeKind::Meander, texts)},
                  [&warnings](const ArcWarning& warning) { warnings.push_back(warning); });
  const std::vector<Written> all = TracksIn(ReadBytes(board));
  const double reached = Sum(ChainFrom(all, {1000, 2000}));
  const double asked = std::stod(texts.at(F::Length));
  ASSERT_EQ(std::fabs(reached - asked) > 1.0, GetParam().misses) << reached;
  if (!GetParam().misses) {
    EXPECT_TRUE(warnings.empty()) << warnings.front().text;
    return;
  }
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_EQ(warnings.front().kind, ArcWarningKind::MeanderLengthMissed);
  std::ostringstream figures;
  figures.setf(std::ios::fixed);
  figures.precision(1);
  figures << reached << ' ' << asked;
  EXPECT_EQ(warnings.front().values.at(0) + ' ' + warnings.front().values.at(1), figures.str());
  EXPECT_EQ(warnings.front().text, "the meander makes its chain " + warnings.front().values.at(0) +
                                       " mils long as written, not the " + warnings.front().values.at(1) +
                                       " mils asked");
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, MeanderLengthTold,
    testing::Values(MissCase{"OneChordABend", {{F::Length, "4000"}, {F::Points, "1"}}, true},
                    MissCase{"TwoChordsABend", {{F::Length, "6000"}, {F::Points, "2"}}, true},
                    MissCase{"WithinAMil", {{F::Length, "3000"}}, false}),
    testing_support::CaseName());

// The add moved one end of the track and put the rest before the closing
// line; taking it out puts back every byte.
TEST(MeanderTakenOut, GivesBackTheBytes) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  const std::string before = BoardOf(Record(1000, 1000, 3000, 1000, 20) + Record(3000, 1000, 3000, 2000, 20));
  WriteBytes(board, before);
  const AddedShape added =
      AddShapeToBoard(board, {RequestOf(ShapeKind::Meander, {{F::Along, "2000:1000"}, {F::Length, "3500"}})});
  EXPECT_EQ(added.addition.changed.size(), 2U) << "the X and Y of the track's second end";
  EXPECT_NE(ReadBytes(board), before);
  TakeOutAddition(added.addition);
  EXPECT_EQ(ReadBytes(board), before);
}

// --match: the chain through the other point is measured, two tracks here.
TEST(MeanderMatch, ReachesTheOtherChainsLength) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  const std::string other = Record(1000, 3000, 2000, 3000, 20) + Record(2000, 3000, 2800, 3600, 20);
  WriteBytes(board, BoardOf(Record(1000, 1000, 2000, 1000, 20) + other));
  AddShapeToBoard(board, {RequestOf(ShapeKind::Meander, {{F::Along, "1500:1000"}, {F::Match, "1200:3000"}})});
  const std::vector<Written> all = TracksIn(ReadBytes(board));
  EXPECT_NEAR(Sum(ChainFrom(all, {1000, 1000})), 1000 + 1000, 1.0);
  EXPECT_EQ(Sum(ChainFrom(all, {1000, 3000})), 2000.0);
}

// ---- Chains measured --------------------------------------------------------

struct ChainCase {
  const char* name;
  std::string records;
  Point along;
  double length;  // summed here from the case's own tracks
  std::size_t tracks;
  friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

class ChainMeasured : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainMeasured, ThroughTracksOfNoLength) {
  const ChainCase& c = GetParam();
  const TempDir dir;
  const std::string path = dir.File("board.pcb");
  WriteBytes(path, BoardOf(c.records));
  const PickedChain chain = MeasureChain(OpenBoard(path).board, {static_cast<Extended>(c.along.x),
                                                                 static_cast<Extended>(c.along.y)}, path);
  EXPECT_NEAR(static_cast<double>(chain.length), c.length, 1e-9);
  EXPECT_EQ(chain.tracks.size(), c.tracks);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ChainMeasured,
    testing::Values(
        ChainCase{"PointBetween", Record(0, 0, 1000, 0, 10) + Record(1000, 0, 1000, 0, 10) + Record(1000, 0, 2000, 0, 10),
                  {500, 0}, 2000, 2},
        ChainCase{"PointsAtBothEnds",
                  Record(0, 0, 0, 0, 10) + Record(0, 0, 300, 400, 10) + Record(300, 400, 300, 400, 10) +
                      Record(300, 400, 300, 400, 10) + Record(300, 400, 300, 1400, 10),
                  {300, 900}, 500 + 1000, 2},
        ChainCase{"ClickOnThePoint", Record(1000, 0, 1000, 0, 10) + Record(0, 0, 1000, 0, 10) +
                                         Record(1000, 0, 2000, 0, 10),
                  {1000, 0}, 2000, 2},
        ChainCase{"ThreeWaysStillStop",
                  Record(0, 0, 1000, 0, 10) + Record(1000, 0, 1000, 0, 10) + Record(1000, 0, 2000, 0, 10) +
                      Record(1000, 0, 1000, 700, 10),
                  {500, 0}, 1000, 1}),
    testing_support::CaseName());

// ---- Arcs by their length ---------------------------------------------------

struct LengthCase {
  const char* name;
  const char* radius;
  const char* length;
  const char* points;  // or a maximum error of half a mil
  OutputFormat format;
  KiCadForm form;
  friend void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }
};

// "(start 25.4 -38.1)": the point after a name, in millimetres.
std::vector<std::pair<double, double>> PointsNamed(const std::string& text, const std::string& name) {
  std::vector<std::pair<double, double>> points;
  const std::string key = "(" + name + " ";
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    std::istringstream numbers(text.substr(at + key.size(), 60));
    double x = 0, y = 0;
    numbers >> x >> y;
    points.emplace_back(x, y);
  }
  return points;
}

// The length of the arc through three points: its circle's radius times the
// angle it sweeps, which holds the middle point.
double ArcLength(std::pair<double, double> a, std::pair<double, double> m, std::pair<double, double> b) {
  const double d =
      2 * (a.first * (m.second - b.second) + m.first * (b.second - a.second) + b.first * (a.second - m.second));
  const auto square = [](std::pair<double, double> p) { return p.first * p.first + p.second * p.second; };
  const double cx =
      (square(a) * (m.second - b.second) + square(m) * (b.second - a.second) + square(b) * (a.second - m.second)) / d;
  const double cy =
      (square(a) * (b.first - m.first) + square(m) * (a.first - b.first) + square(b) * (m.first - a.first)) / d;
  const double r = std::hypot(a.first - cx, a.second - cy);
  const auto angle = [&](std::pair<double, double> p) { return std::atan2(p.second - cy, p.first - cx); };
  const double toMiddle = std::remainder(angle(m) - angle(a), 2 * std::numbers::pi);
  const double toEnd = std::remainder(angle(b) - angle(m), 2 * std::numbers::pi);
  return r * std::fabs(toMiddle + toEnd);
}

double MeasuredLengthMils(const std::string& text, const LengthCase& c) {
  if (c.format == OutputFormat::Autotrax) return Sum(TracksIn(text));
  double millimetres = 0;
  if (c.form == KiCadForm::Segments) {
    const auto starts = PointsNamed(text, "start"), ends = PointsNamed(text, "end");
    for (std::size_t i = 0; i < starts.size(); ++i) {
      millimetres += std::hypot(starts[i].first - ends[i].first, starts[i].second - ends[i].second);
    }
  } else {
    const auto starts = PointsNamed(text, "start"), mids = PointsNamed(text, "mid"), ends = PointsNamed(text, "end");
    for (std::size_t i = 0; i < starts.size(); ++i) millimetres += ArcLength(starts[i], mids[i], ends[i]);
  }
  return millimetres / 0.0254;
}

class ArcByLength : public testing::TestWithParam<LengthCase> {};

// The PCB text within a mil, its points being rounded to whole mils; a KiCad
// board's within its nanometres.
TEST_P(ArcByLength, MeasuresThatLengthAsWritten) {
  const LengthCase& c = GetParam();
  OutputOptions output;
  output.format = c.format;
  output.kicad.form = c.form;
  std::map<RequestField, std::string> texts{{F::X, "1000"},        {F::Y, "1000"},        {F::StartAngle, "30"},
                                            {F::Radius, c.radius}, {F::Length, c.length}, {F::Width, "10"}};
  if (c.points != nullptr) texts[F::Points] = c.points;
  else texts[F::MaxError] = "0.5";
  std::string text;
  MakeShapeText(RequestOf(ShapeKind::Arc, texts, output), [&text](std::string_view chunk) { text.append(chunk); });
  const double tolerance = c.format == OutputFormat::Autotrax ? 1.0 : 0.001;
  EXPECT_NEAR(MeasuredLengthMils(text, c), std::stod(c.length), tolerance) << text.substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ArcByLength,
    testing::Values(LengthCase{"ChordsOfThePcbText", "500", "1200", "12", OutputFormat::Autotrax, KiCadForm::Segments},
                    LengthCase{"FewestWithinAnError", "300", "2500", nullptr, OutputFormat::Autotrax,
                               KiCadForm::Segments},
                    LengthCase{"MoreThanATurn", "100", "900", "40", OutputFormat::Autotrax, KiCadForm::Segments},
                    LengthCase{"KiCadSegments", "500", "1200", "6", OutputFormat::KiCad, KiCadForm::Segments},
                    LengthCase{"KiCadTrueArc", "500", "1200", "6", OutputFormat::KiCad, KiCadForm::Arcs}),
    testing_support::CaseName());

// Six chords of radius 100 reach at most 1200 mils, a diameter each.
TEST(ArcByLengthRefused, BeyondWhatItsChordsReach) {
  ShapeDescription description;
  description.texts = {{F::X, "0"},         {F::Y, "0"},      {F::StartAngle, "0"}, {F::Radius, "100"},
                       {F::Length, "1300"}, {F::Points, "6"}, {F::Width, "10"}};
  const RequestReading reading = ReadRequest(description, {});
  ASSERT_TRUE(reading.problem);
  EXPECT_EQ(reading.problem->field, F::Length);
  EXPECT_EQ(reading.problem->kind, FieldProblemKind::LengthOutOfReach);
  EXPECT_EQ(reading.problem->reason, "is longer than 6 chords of this radius reach: at most 1200");
}

// ---- Buses refused ----------------------------------------------------------

// Three tracks turning together at (3500, 3000), (3450, 3050) and (3400,
// 3100), down to Y 2000 and right to X 4500; `outer` is the outermost's two.
std::string Bus(const std::string& outer) {
  return Record(3500, 3000, 3500, 2000, 12) + Record(3500, 3000, 4500, 3000, 12) + Record(3450, 3050, 3450, 2000, 12) +
         Record(3450, 3050, 4500, 3050, 12) + outer;
}

// Each rounded track measures whole, its arc's first track of no length and
// all, and as the tracks written walk end to end here.
TEST(BusRounded, EachChainMeasuresWhole) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, BoardOf(Bus(Record(3400, 3100, 3400, 2000, 12) + Record(3400, 3100, 4500, 3100, 12))));
  AddShapeToBoard(board, {RequestOf(ShapeKind::Bus, {{F::Corner, "3520:2980"}, {F::Radius, "200"}})});
  const std::vector<Written> all = TracksIn(ReadBytes(board));
  for (const long long x : {3500LL, 3450LL, 3400LL}) {
    const std::vector<Written> chain = ChainFrom(all, {x, 2000});
    ASSERT_EQ(EndOf(chain.back(), true), (Point{4500, 3000 + 3500 - x})) << x;
    const PickedChain measured = MeasureChain(OpenBoard(board).board, {static_cast<Extended>(x), 2100}, board);
    EXPECT_NEAR(static_cast<double>(measured.length), Sum(chain), 1e-6) << x;
  }
}

// The outermost track's legs exactly its arc's tangent length, 300 mils at
// a radius of 300 turning square: trimmed, both are of no length, and told.
TEST(BusRounded, LegsTrimmedToNothingAreTold) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, BoardOf(Bus(Record(3400, 3100, 3400, 2800, 12) + Record(3400, 3100, 3700, 3100, 12))));
  std::vector<ArcWarning> warnings;
  AddShapeToBoard(board, {RequestOf(ShapeKind::Bus, {{F::Corner, "3520:2980"}, {F::Radius, "200"}})},
                  [&warnings](const ArcWarning& warning) { warnings.push_back(warning); });
  const std::vector<Written> all = TracksIn(ReadBytes(board));
  // The legs keep their records, the fifth and sixth.
  ASSERT_GE(all.size(), 6U);
  ASSERT_EQ(LengthOf(all[4]) + LengthOf(all[5]), 0.0) << ReadBytes(board);
  const auto told = std::ranges::find(warnings, ArcWarningKind::LegsOfNoLength, &ArcWarning::kind);
  ASSERT_NE(told, warnings.end());
  EXPECT_EQ(told->values, std::vector<std::string>{"2"});
  EXPECT_EQ(told->text, "2 legs are as long as their arcs' tangent length and trimmed to tracks of no length");
}

struct BusRefusalCase {
  const char* name;
  std::string outer;
  std::string reason;
  friend void PrintTo(const BusRefusalCase& c, std::ostream* os) { *os << c.name; }
};

class BusRefused : public testing::TestWithParam<BusRefusalCase> {};

TEST_P(BusRefused, NamesTheTrackAndChangesNothing) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  const std::string before = BoardOf(Bus(GetParam().outer));
  WriteBytes(board, before);
  try {
    AddShapeToBoard(board, {RequestOf(ShapeKind::Bus, {{F::Corner, "3520:2980"}, {F::Radius, "200"}})});
    ADD_FAILURE() << "not refused";
  } catch (const BoardError& error) {
    EXPECT_EQ(std::string(error.what()), board + ": " + GetParam().reason + "; nothing was changed");
  }
  EXPECT_EQ(ReadBytes(board), before);
}

INSTANTIATE_TEST_SUITE_P(
    Buses, BusRefused,
    testing::Values(
        BusRefusalCase{"NotParallel", Record(3400, 3100, 3300, 2000, 12) + Record(3400, 3100, 4500, 3100, 12),
                       "the track 3400:3100 to 3300:2000 on layer 1 is not parallel to the bus's tracks"},
        BusRefusalCase{"OnAnotherLayer", "FT\r\n3400 3100 3400 2000 12 6 1\r\nFT\r\n3400 3100 4500 3100 12 6 1\r\n",
                       "the track 3400:3100 to 3400:2000 on layer 6 turns with the bus, whose tracks are on layer 1"},
        BusRefusalCase{"TooShort", Record(3400, 3100, 3400, 2000, 12) + Record(3400, 3100, 3600, 3100, 12),
                       "the track 3400:3100 to 3600:3100 on layer 1 is 200.0 mils long, shorter than the tangent "
                       "length of 300.0 mils of its arc"}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane

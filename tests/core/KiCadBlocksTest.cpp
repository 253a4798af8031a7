// The KiCad board made in ordered blocks, on worker threads, with its
// millimetres written into a buffer: the same bytes as the board made one
// chord at a time with the millimetres formed as strings, as it was made
// before, for a table of arcs; and what an error leaves behind.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "arc/ArcGenerator.hpp"
#include "kicad/KiCadBoard.hpp"
#include "numbers/FloatingPointError.hpp"
#include "shapes/Ring.hpp"

namespace kelvane {
namespace {

// Millimetres as they were formed before, through std::to_string.
std::string StringMillimetres(std::int64_t nanometres) {
  constexpr std::uint64_t kPerMillimetre = 1000000;
  const bool negative = nanometres < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(nanometres) : static_cast<std::uint64_t>(nanometres);
  std::string text(negative ? "-" : "");
  text.append(std::to_string(magnitude / kPerMillimetre));
  std::uint64_t fraction = magnitude % kPerMillimetre;
  if (fraction == 0) return text;
  int digits = 6;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  const std::string decimals = std::to_string(fraction);
  return text.append(".").append(static_cast<std::size_t>(digits) - decimals.size(), '0').append(decimals);
}

TEST(KiCadMillimetresInBuffer, AreTheStringsOfBefore) {
  std::vector<std::int64_t> values{
      0, INT64_MAX, INT64_MIN, INT64_MAX - 1, INT64_MIN + 1, kKiCadMostNanometres, -kKiCadMostNanometres};
  // Around every place a digit rolls over: whole millimetres, the fraction's
  // last digits and its zeros, on both sides of zero.
  for (std::int64_t base : {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL, 25400LL, 999999LL,
                            1000001LL, 2147483647LL, 1000000000000LL}) {
    for (std::int64_t delta = -11; delta <= 11; ++delta) {
      values.push_back(base + delta);
      values.push_back(-(base + delta));
    }
  }
  for (std::int64_t v = -2100000; v <= 2100000; v += 997) values.push_back(v);
  for (const std::int64_t value : values) {
    SCOPED_TRACE(value);
    const std::string made = Millimetres(value);
    EXPECT_EQ(made, StringMillimetres(value));
    EXPECT_LE(made.size(), kMostMillimetreCharacters);
    char buffer[kMostMillimetreCharacters];
    EXPECT_EQ(std::string(buffer, WriteMillimetres(buffer, value)), made);
  }
}

struct Outcome {
  std::string text;
  std::optional<std::string> error;
};

Outcome Write(const KiCadArc& arc, const KiCadWriting& writing) {
  Outcome outcome;
  try {
    WriteKiCadBoard(
        arc, [&outcome](std::string_view bytes) { outcome.text.append(bytes); }, writing);
  } catch (const std::runtime_error& error) {  // FloatingPointError or KiCadRangeError
    outcome.error = error.what();
  }
  return outcome;
}

std::string Coordinates(const char* name, const NanometrePoint& point) {
  return std::string(" (") + name + " " + StringMillimetres(point.x) + " " + StringMillimetres(point.y) + ")";
}

// A KiCad 5 copper board's items as they were made before: every chord's
// ends converted afresh, one chord at a time, then a via on each point.
std::string ItemsAsBefore(const KiCadArc& kicad, const std::string& tail, const std::string& viaTail) {
  std::string text;
  if (kicad.tracks) {
    GenerateChords(kicad.arc, [&](const MilPoint& next, const MilPoint& previous) {
      const NanometrePoint end = KiCadPointOf(next);
      const NanometrePoint start = KiCadPointOf(previous);
      if (start != end) text += "  (segment" + Coordinates("start", start) + Coordinates("end", end) + tail;
    });
  }
  if (kicad.vias) {
    GenerateRingPoints(
        kicad.arc, [&](const MilPoint& point) { text += "  (via" + Coordinates("at", KiCadPointOf(point)) + viaTail; });
  }
  return text;
}

struct BoardCase {
  const char* name;
  ArcParameters arc;
  bool vias = false;
  bool tracks = true;
  friend void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }
};

KiCadArc ArcOf(const BoardCase& c) {
  KiCadArc kicad;
  kicad.arc = c.arc;
  kicad.widthMils = c.arc.width;
  kicad.options.net = "GND";
  kicad.tracks = c.tracks;
  if (c.vias) kicad.vias = ViaSize{30, 12};
  return kicad;
}

class KiCadBlocks : public testing::TestWithParam<BoardCase> {};

TEST_P(KiCadBlocks, AreTheBoardOfBeforeOnEveryThreadCount) {
  const KiCadArc kicad = ArcOf(GetParam());
  const Outcome one = Write(kicad, {1, PartialOutput::Kept});
  ASSERT_FALSE(one.error) << *one.error;
  // The header and the closing parenthesis as the board has them; the items
  // between them as they were made before.
  const std::size_t firstItem = std::min(one.text.find("  (segment"), one.text.find("  (via"));
  ASSERT_NE(firstItem, std::string::npos);
  const std::string tail = " (width 0.254) (layer F.Cu) (net 1))\n";
  const std::string viaTail = " (size 0.762) (drill 0.3048) (layers F.Cu B.Cu) (net 1))\n";
  EXPECT_TRUE(one.text == one.text.substr(0, firstItem) + ItemsAsBefore(kicad, tail, viaTail) + ")\n")
      << "the board differs from the one made before";
  for (unsigned threads : {2U, 3U, 8U, 16U}) {
    for (PartialOutput partial : {PartialOutput::Kept, PartialOutput::Discarded}) {
      SCOPED_TRACE(threads);
      const Outcome many = Write(kicad, {threads, partial});
      EXPECT_FALSE(many.error);
      EXPECT_TRUE(many.text == one.text) << "the board differs from the one thread's";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, KiCadBlocks,
    testing::Values(BoardCase{"Small", {1000, 1000, 0, 90, 500, 8, 10, 1}},
                    BoardCase{"LongWithNegativeCoordinates", {-1000.5L, -3.3L, -30, 300, 5000, 100000, 10, 1}},
                    BoardCase{"OneBlockShortOfThreads", {0, 0, 0, 90, 3000, (1 << 16) - 2, 10, 1}},
                    BoardCase{"JustOnThreads", {0, 0, 0, 90, 3000, (1 << 16) - 1, 10, 1}},
                    // Most chords round to no length and are left out.
                    BoardCase{"MostChordsLeftOut", {3, 3, 10, 10.00001L, 59000, 70000, 10, 1}},
                    BoardCase{"NearTheEdge", {0, 0, 0, 90, 59700, 100000, 10, 1}},
                    BoardCase{"TracksAndViasOfAWholeTurn", {0, 0, 0, 360, 2000, 80000, 10, 1}, true},
                    BoardCase{"ViasAlone", {0, 0, 0, 300, 2000, 80000, 10, 1}, true, false}));

// 1470 mm and a radius of 60 mm: the points pass KiCad's edge late in the arc.
KiCadArc LatePointBeyondKiCad() {
  KiCadArc kicad;
  kicad.arc = {1470 / 0.0254L, 0, 0, 90, 60 / 0.0254L, 100000, 10, 1};
  kicad.widthMils = 10;
  return kicad;
}

TEST(KiCadBlocks, AnErrorWhereTheBytesWouldBeKeptEmitsNothing) {
  for (unsigned threads : {1U, 4U}) {
    SCOPED_TRACE(threads);
    const Outcome kept = Write(LatePointBeyondKiCad(), {threads, PartialOutput::Kept});
    EXPECT_EQ(kept.error, "the arc reaches 1518.486118 mm, beyond the 1518.485687 mm that KiCad holds");
    EXPECT_EQ(kept.text, "");
  }
}

// Into a temporary file the board is made once: the chords before the
// error are written, and the error is the one thread's.
TEST(KiCadBlocks, AnErrorWhereTheBytesAreDiscardedStopsWhereItArises) {
  const Outcome one = Write(LatePointBeyondKiCad(), {1, PartialOutput::Discarded});
  EXPECT_EQ(one.error, "the arc reaches 1518.486118 mm, beyond the 1518.485687 mm that KiCad holds");
  EXPECT_NE(one.text.find("(segment"), std::string::npos);
  for (unsigned threads : {2U, 4U}) {
    const Outcome many = Write(LatePointBeyondKiCad(), {threads, PartialOutput::Discarded});
    EXPECT_EQ(many.error, one.error);
    EXPECT_TRUE(many.text == one.text);
  }
}

TEST(KiCadBlocks, AnArcThatCannotBeMadeEmitsNothing) {
  KiCadArc none = LatePointBeyondKiCad();
  none.arc.points = 0;  // a step of 90 degrees divided by zero
  for (PartialOutput partial : {PartialOutput::Kept, PartialOutput::Discarded}) {
    const Outcome outcome = Write(none, {4, partial});
    EXPECT_TRUE(outcome.error);
    EXPECT_EQ(outcome.text, "");
  }
}

}  // namespace
}  // namespace kelvane

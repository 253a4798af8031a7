#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "arc/ArcGenerator.hpp"
#include "autotrax/writer/PcbText.hpp"

namespace kelvane {
namespace {

std::string PcbText(const ArcParameters& arc) {
  std::string text;
  PcbTextWriter pcb(text, "\r\n");
  pcb.Begin();
  GenerateArc(arc, [&](const TrackSegment& track) { pcb.Track(track); });
  pcb.End();
  return text;
}

TEST(PcbText, QuarterArcExampleByteForByte) {
  ArcParameters arc{1000, 1000, 0, 90, 500, 2, 10, 1};
  EXPECT_EQ(PcbText(arc),
            "PCB FILE 4\r\nFT\r\n1000 1500 1000 1500 10 1 1\r\nFT\r\n1354 1354 1000 1500 10 1 1\r\n"
            "FT\r\n1500 1000 1354 1354 10 1 1\r\nENDPCB\r\n");
}

TEST(PcbText, NegativePointsGiveOpeningAndClosingOnly) {
  EXPECT_EQ(PcbText(ArcParameters{0, 0, 0, 90, 500, -1, 10, 1}), "PCB FILE 4\r\nENDPCB\r\n");
}

TEST(PcbText, LineBreakIsTheCallersChoice) {
  std::string text;
  PcbTextWriter pcb(text, "\n");
  pcb.Begin();
  pcb.Track({1, 2, 3, 4, 5, 6});
  pcb.End();
  EXPECT_EQ(text, "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nENDPCB\n");
}

struct DataLineCase {
  TrackSegment track;
  std::string line;
  friend void PrintTo(const DataLineCase& c, std::ostream* os) { *os << c.line; }
};

class TrackData : public testing::TestWithParam<DataLineCase> {};

TEST_P(TrackData, WrittenAsPercentD) { EXPECT_EQ(TrackDataLine(GetParam().track), GetParam().line); }

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Lines, TrackData,
    testing::Values(
        DataLineCase{{-200, -300, -200, -300, 10, 1}, "-200 -300 -200 -300 10 1 1"},
        DataLineCase{{0, 0, 0, 0, 0, -1}, "0 0 0 0 0 -1 1"},
        DataLineCase{
            {kMin64, kMax64, kMin64, kMax64, kMin32, 13},
            "-9223372036854775808 9223372036854775807 -9223372036854775808 9223372036854775807 -2147483648 13 1"}));

// Four lowest 64-bit coordinates with the lowest width and layer make the
// longest line there is; it must fill its buffer exactly.
TEST(TrackData, LongestLineFillsItsBuffer) {
  const std::string line = TrackDataLine({kMin64, kMin64, kMin64, kMin64, kMin32, kMin32});
  EXPECT_EQ(line,
            "-9223372036854775808 -9223372036854775808 -9223372036854775808 -9223372036854775808 "
            "-2147483648 -2147483648 1");
  EXPECT_EQ(line.size(), kMaxTrackDataLength);
}

// The writer copies digits from one track to the next; whatever runs on or
// breaks off, every record must read as its own track formatted afresh.
TEST(PcbTextWriter, EveryRecordIsItsTrackWhateverCameBefore) {
  const std::vector<TrackSegment> tracks{{5, 5, 5, 5, 10, 1},                 // the first, of no length
                                         {7, -3, 5, 5, 10, 1},                // runs on from it
                                         {7, -3, 7, -3, 10, 1},               // no length, on the last point
                                         {9, 9, 7, -3, 10, 1},                // runs on
                                         {9, 9, 1, 1, 10, 1},                 // breaks off: the second point is new
                                         {-3, 7, 9, 9, 10, 1},                // x and y swapped against a kept point
                                         {2, 2, -3, 7, 12, 1},                // another width
                                         {4, 4, 2, 2, 12, 6},                 // another layer
                                         {kMin64, kMax64, 4, 4, kMin32, -1},  // the widest numbers
                                         {kMax64, kMin64, kMin64, kMax64, kMax32, 13},
                                         {1, 1, kMax64, kMin64, 10, 1}};
  for (std::string_view lineBreak : {"\r\n", "\n"}) {
    std::string text;
    std::string expected;
    PcbTextWriter pcb(text, lineBreak);
    for (const TrackSegment& track : tracks) {
      pcb.Track(track);
      expected.append("FT").append(lineBreak).append(TrackDataLine(track)).append(lineBreak);
    }
    EXPECT_EQ(text, expected);
  }
}

TEST(PcbTextWriter, RefusesALineBreakLongerThanCrLf) {
  std::string text;
  EXPECT_THROW(PcbTextWriter(text, "\r\r\n"), std::invalid_argument);
}

}  // namespace
}  // namespace kelvane

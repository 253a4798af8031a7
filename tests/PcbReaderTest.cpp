/*
 * Feeds small PCB texts to ReadPcbText and compares both halves of the result: the tracks read and
 * the lines that could not be read. One parameterised test serves the whole table, so a new case
 * needs only a row with its text, its tracks and its unreadable lines in order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CaseName.hpp"
#include "core/PcbReader.hpp"

namespace kelvane {
namespace {

struct ReadCase {
  const char* name;
  std::string text;
  std::vector<TrackSegment> tracks;
  std::vector<UnreadableLine> unreadable;
  // GoogleTest finds this by argument lookup and prints the case's name in a failure instead of
  // its members.
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class PcbReader : public testing::TestWithParam<ReadCase> {};

TEST_P(PcbReader, YieldsTracksAndNamesUnreadableLines) {
  const PcbReading reading = ReadPcbText(GetParam().text);
  EXPECT_EQ(reading.tracks, GetParam().tracks);
  EXPECT_EQ(reading.unreadable, GetParam().unreadable);
}

// The fields follow the order of the data line, but there are six of them: the seventh number of
// "1000 1500 1000 1500 10 1 1" is not kept.
const TrackSegment kFirst{1000, 1500, 1000, 1500, 10, 1};
const TrackSegment kSecond{1354, 1354, 1000, 1500, 10, 1};

INSTANTIATE_TEST_SUITE_P(Texts, PcbReader, testing::Values(
    ReadCase{"Lf", "PCB FILE 4\nFT\n1000 1500 1000 1500 10 1 1\nFT\n1354 1354 1000 1500 10 1 1\nENDPCB\n",
             {kFirst, kSecond}, {}},
    ReadCase{"CrLf", "PCB FILE 4\r\nFT\r\n1000 1500 1000 1500 10 1 1\r\nENDPCB\r\n", {kFirst}, {}},
    ReadCase{"NoFinalBreak", "FT\n1000 1500 1000 1500 10 1 1", {kFirst}, {}},
    ReadCase{"Empty", "", {}, {}},
    ReadCase{"OneEmptyLine", "\n", {}, {}},
    ReadCase{"BlanksAround", "  PCB FILE 4 \n\n FT\t\n  1000  1500 1000 1500 10 1 1  \n", {kFirst}, {}},
    ReadCase{"Extremes", "FT\n-9223372036854775808 9223372036854775807 0 0 -2147483648 -1 1\n",
             {{INT64_MIN, INT64_MAX, 0, 0, INT32_MIN, -1}}, {}},
    ReadCase{"UnknownRecord", "PCB FILE 4\nFV\n1 2 3\nENDPCB\n", {},
             {{2, "not a record of this program"}, {3, "not a record of this program"}}},
    ReadCase{"ShortDataLine", "FT\n1000 1500 1000 1500 10 1\nFT\n1354 1354 1000 1500 10 1 1\n", {kSecond},
             {{2, "not the seven numbers of a track"}}},
    ReadCase{"LongDataLine", "FT\n1 2 3 4 5 6 1 8\n", {}, {{2, "not the seven numbers of a track"}}},
    ReadCase{"NotNumbers", "FT\n1 2 x 4 5 6 1\nFT\n1.5 2 3 4 5 6 1\n", {},
             {{2, "not the seven numbers of a track"}, {4, "not the seven numbers of a track"}}},
    ReadCase{"WidthBeyond32Bits", "FT\n1 2 3 4 2147483648 6 1\n", {}, {{2, "not the seven numbers of a track"}}},
    ReadCase{"RecordWithoutData", "PCB FILE 4\nFT", {}, {{2, "a track record without its data line"}}},
    ReadCase{"DataWithoutRecord", "1000 1500 1000 1500 10 1 1\n", {}, {{1, "not a record of this program"}}}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "autotrax/reader/TrackTextReader.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

struct ReadCase {
  const char* name;
  std::string text;
  std::vector<TrackSegment> tracks;
  std::vector<LineNote> unreadable;
  std::vector<LineNote> warnings;  // incomplete text, then values
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class TrackText : public testing::TestWithParam<ReadCase> {};

TEST_P(TrackText, YieldsTracksAndNotesLines) {
  const TrackTextReading reading = ReadTrackText(GetParam().text);
  EXPECT_EQ(reading.tracks, GetParam().tracks);
  EXPECT_EQ(reading.unreadable, GetParam().unreadable);
  std::vector<LineNote> notes = reading.incomplete;
  notes.insert(notes.end(), reading.warnings.begin(), reading.warnings.end());
  EXPECT_EQ(notes, GetParam().warnings);
}

const TrackSegment kFirst{1000, 1500, 1000, 1500, 10, 1};
const TrackSegment kSecond{1354, 1354, 1000, 1500, 10, 1};

// Records between the opening and closing lines, LF line ends.
std::string Whole(const std::string& records) { return "PCB FILE 4\n" + records + "ENDPCB\n"; }

const LineNote kNoOpening{1, "no opening line \"PCB FILE 4\" before it"};

INSTANTIATE_TEST_SUITE_P(
    Texts, TrackText,
    testing::Values(
        ReadCase{
            "Lf", Whole("FT\n1000 1500 1000 1500 10 1 1\nFT\n1354 1354 1000 1500 10 1 1\n"), {kFirst, kSecond}, {}, {}},
        ReadCase{"CrLf", "PCB FILE 4\r\nFT\r\n1000 1500 1000 1500 10 1 1\r\nENDPCB\r\n", {kFirst}, {}, {}},
        ReadCase{"Empty", "", {}, {}, {}}, ReadCase{"OneEmptyLine", "\n", {}, {}, {}},
        ReadCase{"BlanksAround", "  PCB FILE 4 \n\n FT\t\n  1000  1500 1000 1500 10 1 1  \nENDPCB", {kFirst}, {}, {}},
        ReadCase{"Extremes",
                 Whole("FT\n-9223372036854775808 9223372036854775807 0 0 -2147483648 13 1\n"),
                 {{INT64_MIN, INT64_MAX, 0, 0, INT32_MIN, 13}},
                 {},
                 {}},
        ReadCase{"UnknownRecord",
                 Whole("FA\n1 2 3\n"),
                 {},
                 {{2, "not a record of this program"}, {3, "not a record of this program"}},
                 {}},
        ReadCase{"ShortDataLine",
                 Whole("FT\n1000 1500 1000 1500 10\nFT\n1354 1354 1000 1500 10 1 1\n"),
                 {kSecond},
                 {{3, "not the 6 or 7 numbers of a track"}},
                 {}},
        ReadCase{"WithoutTheLastField", Whole("FT\n1000 1500 1000 1500 10 1\n"), {kFirst}, {}, {}},
        ReadCase{"LongDataLine", Whole("FT\n1 2 3 4 5 6 1 8\n"), {}, {{3, "not the 6 or 7 numbers of a track"}}, {}},
        ReadCase{"NotNumbers",
                 Whole("FT\n1 2 x 4 5 6 1\nFT\n1.5 2 3 4 5 6 1\n"),
                 {},
                 {{3, "not the 6 or 7 numbers of a track"}, {5, "not the 6 or 7 numbers of a track"}},
                 {}},
        ReadCase{"NumberRunIntoASign",
                 Whole("FT\n1 2 3 4 5 6-1\nFT\n1 2 3 4 5-6 1\n"),
                 {},
                 {{3, "not the 6 or 7 numbers of a track"}, {5, "not the 6 or 7 numbers of a track"}},
                 {}},
        ReadCase{"WidthBeyond32Bits",
                 Whole("FT\n1 2 3 4 2147483648 6 1\n"),
                 {},
                 {{3, "a number beyond the range of its field"}},
                 {}},
        // Neither wrapped, which would make 4294967297 layer 1, nor saturated,
        // which would add to a board other numbers than those written.
        ReadCase{"NumbersBeyondTheirFields",
                 Whole("FT\n1 2 3 4 5 4294967297 1\nFT\n1 2 3 4 5 6 -4294967295\nFT\n9223372036854775808 2 3 4 5 6 1\n"
                       "FT\n1 2 3 -18446744073709551617 5 6 1\nFT\n1 2 3 4 5 6 99999999999999999999999\n"),
                 {},
                 {{3, "a number beyond the range of its field"},
                  {5, "a number beyond the range of its field"},
                  {7, "a number beyond the range of its field"},
                  {9, "a number beyond the range of its field"},
                  {11, "a number beyond the range of its field"}},
                 {}},
        ReadCase{
            "DataWithoutRecord", Whole("1000 1500 1000 1500 10 1 1\n"), {}, {{2, "not a record of this program"}}, {}},
        ReadCase{"SecondOpeningLine", Whole("PCB FILE 4\n"), {}, {{2, "a second opening line"}}, {}},
        ReadCase{"NoOpeningLine", "FT\n1000 1500 1000 1500 10 1 1\nENDPCB\n", {kFirst}, {}, {kNoOpening}},
        ReadCase{"NoClosingLine",
                 "PCB FILE 4\nFT\n1000 1500 1000 1500 10 1 1\n",
                 {kFirst},
                 {},
                 {{3, "no closing line \"ENDPCB\" after it"}}},
        ReadCase{"NeitherLine",
                 "FT\n1000 1500 1000 1500 10 1 1",
                 {kFirst},
                 {},
                 {kNoOpening, {2, "no closing line \"ENDPCB\" after it"}}},
        ReadCase{"CutAfterTheRecordLine",
                 "PCB FILE 4\nFT\n",
                 {},
                 {{2, "a track record without its data line"}},
                 {{2, "no closing line \"ENDPCB\" after it"}}},
        ReadCase{"RecordsAfterTheClosingLine",
                 Whole("FT\n1000 1500 1000 1500 10 1 1\n") + "PCB FILE 4\nFT\n1354 1354 1000 1500 10 1 1\nENDPCB\n",
                 {kFirst, kSecond},
                 {{5, "a second opening line"}},
                 {{5, "after the closing line \"ENDPCB\""}}},
        ReadCase{"LayersNoBoardHas",
                 Whole("FT\n1 2 3 4 5 0 1\nFT\n1 2 3 4 5 -1 1\nFT\n1 2 3 4 5 99 1\n"),
                 {{1, 2, 3, 4, 5, 0}, {1, 2, 3, 4, 5, -1}, {1, 2, 3, 4, 5, 99}},
                 {},
                 {{3, "layer 0 is no board layer (1 to 13)"},
                  {5, "layer -1 is no board layer (1 to 13)"},
                  {7, "layer 99 is no board layer (1 to 13)"}}},
        ReadCase{
            "LastFieldNotOne", Whole("FT\n1 2 3 4 5 6 7\n"), {{1, 2, 3, 4, 5, 6}}, {}, {{3, "last field 7, not 1"}}},
        ReadCase{"CrOnlyLineEnds",
                 "PCB FILE 4\rFT\r1000 1500 1000 1500 10 1 1\rENDPCB\r",
                 {},
                 {{1, "lines end in CR only"}},
                 {kNoOpening, {1, "no closing line \"ENDPCB\" after it"}}},
        ReadCase{"ViasAndPadsBesideTracks",
                 Whole("FT\n1000 1500 1000 1500 10 1 1\nFV\n1 2 3\nFP\n1 2 3 4 5 6 1\n1\nFV\n1 2 3 4\n"),
                 {kFirst},
                 {{5, "not the 4 numbers of a via"}, {7, "not the 8 numbers of a pad"}},
                 {}},
        ReadCase{"PadCutShort",
                 "PCB FILE 4\nFP\n1 2 3 4 5 6 1 8\n",
                 {},
                 {{3, "a pad record without its name line"}},
                 {{3, "no closing line \"ENDPCB\" after it"}}}),
    testing_support::CaseName());

// The shapes' records as they write them, a pad's name line whatever it
// holds, blank or a keyword.
TEST(TrackText, ReadsViasAndPads) {
  const TrackTextReading reading =
      ReadTrackText(Whole("FV\n1000 1500 60 30\nFP\n-5 7 80 70 3 0 1 1\n\nFP\n9 9 50 50 1 28 1 13\nFT\n"));
  EXPECT_TRUE(reading.Whole());
  ASSERT_EQ(reading.vias.size(), 1u);
  EXPECT_EQ(std::vector<std::int64_t>(
                {reading.vias[0].x, reading.vias[0].y, reading.vias[0].diameter, reading.vias[0].drill}),
            std::vector<std::int64_t>({1000, 1500, 60, 30}));
  ASSERT_EQ(reading.pads.size(), 2u);
  const BoardPad& first = reading.pads[0];
  EXPECT_EQ(
      std::vector<std::int64_t>({first.x, first.y, first.xSize, first.ySize, first.shape, first.drill, first.layer}),
      std::vector<std::int64_t>({-5, 7, 80, 70, 3, 0, 1}));
  EXPECT_EQ(reading.pads[1].layer, 13);
  EXPECT_EQ(reading.pads[1].drill, 28);
  EXPECT_TRUE(reading.tracks.empty());  // the FT was the second pad's name
}

}  // namespace
}  // namespace kelvane

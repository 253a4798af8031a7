// The board reader on small boards in the form pcb-rnd and Protel write:
// each record kind, where it stands, and every way a board can fail to read.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "autotrax/editing/BoardEditing.hpp"
#include "autotrax/reader/BoardReader.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

TEST(BoardReader, ReadsEveryFreeRecordKind) {
  const BoardReading reading = ReadBoard(Lines({"PCB FILE 4",                             // 1
                                                "FT", "100 200 300 400 10 6 1",           // 2-3
                                                "FA", "500 500 100 12 8 7",               // 4-5
                                                "FV", "640 560 50 32",                    // 6-7
                                                "FP", "140 620 40 60 2 30 1 13", "7",     // 8-10
                                                "FF", "0 0 200 100 6",                    // 11-12
                                                "FS", "100 600 60 1 6 7", "HELLO WORLD",  // 13-15
                                                "ENDPCB"}));                              // 16
  ASSERT_TRUE(reading.problems.empty()) << FirstProblem(reading);
  const Board& board = reading.board;
  ASSERT_EQ(board.tracks.size(), 1U);
  EXPECT_EQ(board.tracks[0].x2, 300);
  EXPECT_EQ(board.tracks[0].width, 10);
  EXPECT_EQ(board.tracks[0].layer, 6);
  EXPECT_EQ(board.tracks[0].place, (RecordPlace{{2, 3}, -1}));
  ASSERT_EQ(board.arcs.size(), 1U);
  EXPECT_EQ(board.arcs[0].radius, 100);
  EXPECT_EQ(board.arcs[0].quarters, 12);
  EXPECT_EQ(board.arcs[0].layer, 7);
  ASSERT_EQ(board.vias.size(), 1U);
  EXPECT_EQ(board.vias[0].diameter, 50);
  EXPECT_EQ(board.vias[0].drill, 32);
  ASSERT_EQ(board.pads.size(), 1U);
  EXPECT_EQ(board.pads[0].ySize, 60);
  EXPECT_EQ(board.pads[0].shape, 2);
  EXPECT_EQ(board.pads[0].drill, 30);
  EXPECT_EQ(board.pads[0].layer, 13);
  EXPECT_EQ(board.pads[0].name, "7");
  EXPECT_EQ(board.pads[0].place.lines(), (LineSpan{8, 10}));
  ASSERT_EQ(board.fills.size(), 1U);
  EXPECT_EQ(board.fills[0].y2, 100);
  ASSERT_EQ(board.strings.size(), 1U);
  EXPECT_EQ(board.strings[0].direction, 1);
  EXPECT_EQ(board.strings[0].text, "HELLO WORLD");
  EXPECT_EQ(board.strings[0].place.lines(), (LineSpan{13, 15}));
  EXPECT_EQ(board.closingLine, 16U);
  EXPECT_EQ(board.lineEnd, "\r\n");
  EXPECT_EQ(board.version, 4);
}

// A component's records belong to it; its reference point is the first two
// numbers of the line after its strings' placements.
TEST(BoardReader, ReadsComponentsAndTheirRecords) {
  const BoardReading reading = ReadBoard(Lines({"PCB FILE 5",  // 1
                                                "COMP",
                                                "U1",
                                                "DIP8",
                                                "555",
                                                "315 415 60 0 0 7",
                                                "309 481 60 0 0 7",
                                                "340 360 1 1 1",  // 2-8
                                                "CA",
                                                "490 410 25 12 10 7",  // 9-10
                                                "CP 340 360 50 50 2 32 1 13",
                                                "1",  // 11-12
                                                "CT",
                                                "390 410 465 410 10 7 1",  // 13-14
                                                "CV",
                                                "400 100 50 20",  // 15-16
                                                "CF",
                                                "0 0 10 10 7",  // 17-18
                                                "CS",
                                                "1000 4100 55 0 4 7",
                                                "%a.parent.refdes%",  // 19-21
                                                "ENDCOMP",            // 22
                                                "FT",
                                                "0 0 1 1 10 1 1",  // 23-24
                                                "ENDPCB"},
                                               "\n"));
  ASSERT_TRUE(reading.problems.empty()) << FirstProblem(reading);
  const Board& board = reading.board;
  EXPECT_EQ(board.version, 5);
  ASSERT_EQ(board.components.size(), 1U);
  const BoardComponent& component = board.components[0];
  EXPECT_EQ(component.designator, "U1");
  EXPECT_EQ(component.pattern, "DIP8");
  EXPECT_EQ(component.comment, "555");
  EXPECT_EQ(component.x, 340);
  EXPECT_EQ(component.y, 360);
  EXPECT_EQ(component.lines, (LineSpan{2, 22}));
  ASSERT_EQ(board.pads.size(), 1U);
  EXPECT_EQ(board.pads[0].place, (RecordPlace{{11, 12}, 0}));
  EXPECT_EQ(board.arcs.at(0).place.component, 0);
  EXPECT_EQ(board.vias.at(0).place.component, 0);
  EXPECT_EQ(board.fills.at(0).place.component, 0);
  EXPECT_EQ(board.strings.at(0).text, "%a.parent.refdes%");
  ASSERT_EQ(board.tracks.size(), 2U);
  EXPECT_EQ(board.tracks[0].place.component, 0);
  EXPECT_EQ(board.tracks[1].place, (RecordPlace{{23, 24}, -1}));
  EXPECT_EQ(board.lineEnd, "\n");
}

// Other programs leave out the final 1 or write an 8th field after it.
TEST(BoardReader, ReadsTracksOfSixToEightNumbers) {
  const BoardReading reading = ReadBoard(Lines({"PCB FILE 4",                                                   // 1
                                                "FT", "100 200 300 400 10 6",                                   // 2-3
                                                "FT 1 2 3 4 12 7 1 0",                                          // 4
                                                "COMP", "U1", "DIP8", "", "1 2 3 4 5 6", "1 2 3 4 5 6", "1 2",  // 5-11
                                                "CT", "5 6 7 8 14 13 1 0", "CT", "9 10 11 12 16 1",             // 12-15
                                                "ENDCOMP", "ENDPCB"}));
  ASSERT_TRUE(reading.problems.empty()) << FirstProblem(reading);
  const std::vector<BoardTrack>& tracks = reading.board.tracks;
  ASSERT_EQ(tracks.size(), 4U);
  const auto numbers = [&tracks](std::size_t i) {
    return std::vector<std::int64_t>({tracks[i].x1, tracks[i].y2, tracks[i].width});
  };
  EXPECT_EQ(numbers(0), std::vector<std::int64_t>({100, 400, 10}));
  EXPECT_EQ(numbers(1), std::vector<std::int64_t>({1, 4, 12}));
  EXPECT_EQ(numbers(2), std::vector<std::int64_t>({5, 8, 14}));
  EXPECT_EQ(numbers(3), std::vector<std::int64_t>({9, 12, 16}));
  EXPECT_EQ(std::vector({tracks[0].layer, tracks[1].layer, tracks[2].layer, tracks[3].layer}),
            std::vector<std::int32_t>({6, 7, 13, 1}));
  EXPECT_EQ(tracks[1].place, (RecordPlace{{4, 4}, -1}));
  EXPECT_EQ(tracks[3].place, (RecordPlace{{14, 15}, 0}));
}

// A number beyond its field reads as the nearest the field holds, never
// wrapped: layer 4294967297 is no layer 1, and 2^64 + 1 is no 1.
TEST(BoardReader, SaturatesNumbersBeyondTheirFields) {
  const BoardReading reading =
      ReadBoard(Lines({"PCB FILE 4",
                       "COMP",
                       "U1",
                       "DIP8",
                       "",
                       "1 2 3 4 5 6",
                       "1 2 3 4 5 6",
                       "18446744073709551617 -18446744073709551617",
                       "CP",
                       "9223372036854775808 0 99999999999999999999999 10 4294967298 0 1 -4294967295",
                       "1",
                       "ENDCOMP",
                       "FT",
                       "18446744073709551617 -18446744073709551617 9223372036854775808 0 10 4294967297 1",
                       "FA",
                       "0 0 18446744073709551617 4294967297 10 -4294967295",
                       "FV",
                       "0 0 -99999999999999999999999 18446744073709551617",
                       "FS",
                       "0 0 18446744073709551617 4294967297 1 4294967297",
                       "TEXT",
                       "ENDPCB"}));
  ASSERT_TRUE(reading.problems.empty()) << FirstProblem(reading);
  const Board& board = reading.board;
  EXPECT_EQ(std::vector({board.components.at(0).x, board.components.at(0).y}), std::vector({INT64_MAX, INT64_MIN}));
  const BoardPad& pad = board.pads.at(0);
  EXPECT_EQ(std::vector({pad.x, pad.xSize}), std::vector({INT64_MAX, INT64_MAX}));
  EXPECT_EQ(std::vector({pad.shape, pad.layer}), std::vector({INT32_MAX, INT32_MIN}));
  const BoardTrack& track = board.tracks.at(0);
  EXPECT_EQ(std::vector({track.x1, track.y1, track.x2}), std::vector({INT64_MAX, INT64_MIN, INT64_MAX}));
  EXPECT_EQ(track.layer, INT32_MAX);
  const BoardArc& arc = board.arcs.at(0);
  EXPECT_EQ(arc.radius, INT64_MAX);
  EXPECT_EQ(std::vector({arc.quarters, arc.layer}), std::vector({INT32_MAX, INT32_MIN}));
  EXPECT_EQ(std::vector({board.vias.at(0).diameter, board.vias.at(0).drill}), std::vector({INT64_MIN, INT64_MAX}));
  const BoardString& string = board.strings.at(0);
  EXPECT_EQ(string.height, INT64_MAX);
  EXPECT_EQ(std::vector({string.direction, string.layer}), std::vector({INT32_MAX, INT32_MAX}));
}

// A data line's words read as std::from_chars reads integers: the limits
// exactly, a long run of leading zeros as its value, one past a limit
// saturated, and nothing but an optional "-" and digits.
TEST(BoardReader, ReadsDataNumbersAsIntegersOf64Bits) {
  struct Case {
    std::string line;
    std::optional<std::vector<std::int64_t>> numbers;
    bool saturated = false;
  };
  const std::vector<Case> cases = {
      {" 12\t-7\r 0 ", std::vector<std::int64_t>{12, -7, 0}},
      {"9223372036854775807 -9223372036854775808", std::vector<std::int64_t>{INT64_MAX, INT64_MIN}},
      {"000000000000000000000000012 -0000000000000000000000000", std::vector<std::int64_t>{12, 0}},
      {"9223372036854775808", std::vector<std::int64_t>{INT64_MAX}, true},
      {"-9223372036854775809 5", std::vector<std::int64_t>{INT64_MIN, 5}, true},
      {"", std::vector<std::int64_t>{}},
      {"1 2 3 4 5 6 7 8 9 10", std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"1 2 3 4 5 6 7 8 9 10 11", std::nullopt},
      {"+1", std::nullopt},
      {"-", std::nullopt},
      {"1-", std::nullopt},
      {"12x", std::nullopt},
      {"99999999999999999999x", std::nullopt},
      {"1\v2", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<DataNumbers> numbers = ReadDataNumbers(c.line);
    ASSERT_EQ(numbers.has_value(), c.numbers.has_value()) << c.line;
    if (!numbers) continue;
    std::vector<std::int64_t> read;
    for (std::size_t i = 0; i < numbers->size(); ++i) read.push_back((*numbers)[i]);
    EXPECT_EQ(read, *c.numbers) << c.line;
    EXPECT_EQ(numbers->Saturated(), c.saturated) << c.line;
  }
}

TEST(BoardReader, ReadsNetDefinitions) {
  const BoardReading reading = ReadBoard(Lines(
      {"PCB FILE 4", "NETDEF", "VCC", "0", "(", "U1-8", "R1-1", ")", "NETDEF", "GND", "(", "U1-4", ")", "ENDPCB"}));
  ASSERT_TRUE(reading.problems.empty()) << FirstProblem(reading);
  ASSERT_EQ(reading.board.nets.size(), 2U);
  EXPECT_EQ(reading.board.nets[0].name, "VCC");
  EXPECT_EQ(reading.board.nets[0].nodes, (std::vector<std::string>{"U1-8", "R1-1"}));
  EXPECT_EQ(reading.board.nets[0].lines, (LineSpan{2, 8}));
  EXPECT_EQ(reading.board.nets[1].nodes, (std::vector<std::string>{"U1-4"}));
}

// The check keeps nothing of a board but its outline, and hands on its free
// tracks, not those of its components.
TEST(BoardReader, ChecksABoardKeepingOnlyItsOutline) {
  const std::string text = Lines({"PCB FILE 5",
                                  "FT",
                                  "1 2 3 4 10 1 1",
                                  "COMP",
                                  "U1",
                                  "DIP8",
                                  "555",
                                  "315 415 60 0 0 7",
                                  "309 481 60 0 0 7",
                                  "340 360 1 1 1",
                                  "CT",
                                  "390 410 465 410 10 7 1",
                                  "ENDCOMP",
                                  "FP 340 360 50 50 2 32 1 13",
                                  "1",
                                  "NETDEF",
                                  "GND",
                                  "(",
                                  "U1-1",
                                  ")",
                                  "FT",
                                  "5 6 7 8 12 6 1 0",
                                  "ENDPCB"});
  std::vector<TrackSegment> free;
  const BoardReading checked = CheckBoard(text, [&free](const TrackSegment& track) { free.push_back(track); });
  const BoardReading read = ReadBoard(text);
  ASSERT_TRUE(checked.problems.empty()) << FirstProblem(checked);
  EXPECT_EQ(free, (std::vector<TrackSegment>{{1, 2, 3, 4, 10, 1}, {5, 6, 7, 8, 12, 6}}));
  const Board& board = checked.board;
  EXPECT_TRUE(board.tracks.empty() && board.pads.empty() && board.components.empty() && board.nets.empty());
  EXPECT_EQ(board.version, read.board.version);
  EXPECT_EQ(board.closingLine, read.board.closingLine);
  EXPECT_EQ(board.closingOffset, read.board.closingOffset);
  EXPECT_EQ(board.lineEnd, read.board.lineEnd);
}

// A record's place in its 8 bytes: its lines as read, and as counted on
// below others, beside the index of its component.
TEST(RecordPlace, KeepsItsLinesAndComponent) {
  EXPECT_EQ(RecordPlace().lines(), (LineSpan{0, 0}));
  EXPECT_EQ(RecordPlace().component, -1);
  for (const LineSpan lines : {LineSpan{1, 1}, LineSpan{7, 9}, LineSpan{kMostBoardLines - 5, kMostBoardLines - 2}}) {
    RecordPlace place(lines, 123456789);
    EXPECT_EQ(place.lines(), lines);
    EXPECT_EQ(place.component, 123456789);
    place.CountLinesOn(2);
    EXPECT_EQ(place.lines(), (LineSpan{lines.first + 2, lines.last + 2}));
    EXPECT_EQ(place.component, 123456789);
  }
}

struct ProblemCase {
  const char* name;
  std::string text;
  std::string firstProblem;
  friend void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }
};

class BoardProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(BoardProblems, NameTheLine) { EXPECT_EQ(FirstProblem(ReadBoard(GetParam().text)), GetParam().firstProblem); }

// The check an add makes, which keeps no records, finds the same problems.
TEST_P(BoardProblems, AreTheCheckOnesToo) {
  EXPECT_EQ(CheckBoard(GetParam().text).problems, ReadBoard(GetParam().text).problems);
}

// As Open Board reads a file: a window of its bytes at a time, the smallest
// a few bytes.
TEST_P(BoardProblems, AreTheSameReadAWindowAtATime) {
  const std::string& text = GetParam().text;
  const ReadTextAt readAt = [&text](std::size_t offset, std::span<char> into) {
    return text.copy(into.data(), into.size(), std::min(offset, text.size()));
  };
  const BoardReading read = ReadBoard(text);
  for (const std::size_t window : {1U, 4096U}) {
    const BoardReading windows = ReadBoardFrom(text.size(), readAt, {0, 1, window});
    EXPECT_EQ(windows.problems, read.problems) << "windows of " << window;
    EXPECT_TRUE(windows.board == read.board) << "windows of " << window;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardProblems,
    testing::Values(ProblemCase{"Empty", "", "line 1: no opening line \"PCB FILE 4\" or \"PCB FILE 5\""},
                    ProblemCase{"NoOpening", Lines({"FT", "1 2 3 4 5 6 1", "ENDPCB"}),
                                "line 1: no opening line \"PCB FILE 4\" or \"PCB FILE 5\""},
                    ProblemCase{"OtherVersion", Lines({"PCB FILE 6", "ENDPCB"}),
                                "line 1: no opening line \"PCB FILE 4\" or \"PCB FILE 5\""},
                    ProblemCase{"NoClosing", Lines({"PCB FILE 4", "FT", "1 2 3 4 5 6 1"}),
                                "line 3: no closing line \"ENDPCB\""},
                    ProblemCase{"TextAfterClosing", Lines({"PCB FILE 4", "ENDPCB", "", "FT", "1 2 3 4 5 6 1"}),
                                "line 4: after the closing line \"ENDPCB\""},
                    ProblemCase{"SecondBoardAfterClosing", Lines({"PCB FILE 4", "ENDPCB", "PCB FILE 4", "ENDPCB"}),
                                "line 3: after the closing line \"ENDPCB\""},
                    ProblemCase{"NoRecord", Lines({"PCB FILE 4", "FT", "1 2 3 4 5 6 1", "HELLO", "ENDPCB"}),
                                "line 4: not a record"},
                    ProblemCase{"ShortTrack", Lines({"PCB FILE 4", "FT", "1 2 3 4 5", "ENDPCB"}),
                                "line 3: not the 6 to 8 numbers of a FT or CT record"},
                    ProblemCase{"LongTrack", Lines({"PCB FILE 4", "FT", "1 2 3 4 5 6 1 0 9", "ENDPCB"}),
                                "line 3: not the 6 to 8 numbers of a FT or CT record"},
                    ProblemCase{"LongComponentTrack",
                                Lines({"PCB FILE 4", "COMP", "U1", "DIP8", "", "1 2 3 4 5 6", "1 2 3 4 5 6", "1 2",
                                       "CT", "1 2 3 4 5 6 1 0 9", "ENDCOMP", "ENDPCB"}),
                                "line 10: not the 6 to 8 numbers of a FT or CT record"},
                    ProblemCase{"LetterInPad", Lines({"PCB FILE 4", "FP", "1 2 3 4 x 6 1 13", "1", "ENDPCB"}),
                                "line 3: not the 8 numbers of a FP or CP record"},
                    ProblemCase{"PadWithoutName", Lines({"PCB FILE 4", "FP", "1 2 3 4 1 6 1 13"}),
                                "line 3: a record without its text line"},
                    ProblemCase{"ComponentWithoutEnd",
                                Lines({"PCB FILE 4", "COMP", "U1", "DIP8", "", "1 2 3 4 5 6", "1 2 3 4 5 6", "1 2",
                                       "CT", "1 2 3 4 5 6 1", "ENDPCB"}),
                                "line 2: COMP without its ENDCOMP"},
                    ProblemCase{"StrayEndOfComponent", Lines({"PCB FILE 4", "ENDCOMP", "ENDPCB"}),
                                "line 2: ENDCOMP without its COMP"},
                    ProblemCase{"NetWithoutEnd", Lines({"PCB FILE 4", "NETDEF", "GND", "(", "U1-1", "ENDPCB"}),
                                "line 2: NETDEF without its closing \")\""},
                    ProblemCase{"DosEndOfFileAfterTheLastLine",
                                Lines({"PCB FILE 4", "FT", "1 2 3 4 5 6 1", "ENDPCB"}) + "\x1a", ""},
                    ProblemCase{"DosEndOfFileRightAfterClosing", "PCB FILE 4\nENDPCB\x1a", ""},
                    ProblemCase{"DosEndOfFileBeforeClosing", "PCB FILE 4\n\x1a\nENDPCB\n", "line 2: not a record"},
                    ProblemCase{"CrOnly", "PCB FILE 4\rFT\r1 2 3 4 5 6 1\rENDPCB\r", "line 1: lines end in CR only"}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane

// A large board is read in parts on several threads at once, each part begun
// at a guess of where a record starts. Whatever the guesses hit (a pad's
// name, a string's text or a component's name that reads as a record, a
// component or a net list cut in two, problems, a board cut short), the
// reading is the one of the whole text in one pass: read from memory or a
// window at a time, and checked as an add checks a board.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "autotrax/reader/BoardParts.hpp"
#include "autotrax/reader/BoardReader.hpp"
#include "support/CaseName.hpp"

namespace kelvane {
namespace {

// Lines that look like the start of a free record where they are not one.
const std::vector<std::string> kMisleadingBlock{"FT",
                                                "100 200 300 400 10 6 1",  //
                                                "FP",
                                                "140 620 40 60 2 30 1 13",
                                                "FT",  // a pad named FT
                                                "FS",
                                                "100 600 60 1 6 7",
                                                "COMP",  // a string reading COMP
                                                "COMP",
                                                "FV",
                                                "NETDEF",
                                                "FT",
                                                "315 415 60 0 0 7",
                                                "309 481 60 0 0 7",
                                                "340 360 1",  // names that read as records
                                                "CT",
                                                "390 410 465 410 10 7 1",  //
                                                "CP 340 360 50 50 2 32 1 13",
                                                "FF",       //
                                                "ENDCOMP",  //
                                                "",         //
                                                "NETDEF",
                                                "FA",
                                                "(",
                                                "FV",
                                                "U1-4",
                                                ")",  // nodes that read as records
                                                "FV",
                                                "640 560 50 32",          //
                                                "FA 500 500 100 12 8 7",  //
                                                "FF",
                                                "0 0 200 100 6"};

// A block with what does not read: a line that is no record, a record of
// too few numbers, an ENDCOMP without its COMP.
const std::vector<std::string> kProblemBlock{"FT", "1 2 3", "GARBAGE", "ENDCOMP", "FV", "1 2 3 4"};

// A component longer than most parts: whole parts hold nothing that could
// start a free record.
std::vector<std::string> LongComponent() {
  std::vector<std::string> lines{"COMP", "U9", "BIG", "", "0 0 60 0 0 7", "0 0 60 0 0 7", "5 5 1 1 1"};
  for (int i = 0; i < 300; ++i) lines.insert(lines.end(), {"CT", std::to_string(i) + " 0 1 1 10 1 1"});
  lines.insert(lines.end(), {"ENDCOMP", "FT", "9 9 8 8 10 6 1"});
  return lines;
}

std::string Board(const std::vector<std::vector<std::string>>& blocks, int repeats, const std::string& end,
                  const std::string& last) {
  std::string text = "PCB FILE 4" + end;
  for (int i = 0; i < repeats; ++i) {
    for (const std::vector<std::string>& block : blocks) {
      for (const std::string& line : block) text += line + end;
    }
  }
  return text + last;
}

struct PartsCase {
  std::string name;
  std::string text;
};

std::ostream& operator<<(std::ostream& out, const PartsCase& c) { return out << c.name; }

class ReadInParts : public testing::TestWithParam<PartsCase> {};

// Every way of splitting the small boards below: a few threads to more than
// the board has lines, parts of a byte or more.
const std::vector<ReadingSplit> kSplits = [] {
  std::vector<ReadingSplit> splits;
  for (const unsigned threads : {2U, 3U, 5U, 8U, 16U}) {
    for (const std::size_t smallest : {1U, 7U, 40U}) splits.push_back({threads, smallest});
  }
  return splits;
}();

std::string SplitName(const ReadingSplit& split) {
  return std::to_string(split.threads) + " threads, parts of " + std::to_string(split.smallestPart) +
         " bytes or more, windows of " + std::to_string(split.window);
}

TEST_P(ReadInParts, ReadsAsInOnePass) {
  const std::string& text = GetParam().text;
  const BoardReading whole = ReadBoardInParts(text, {1, 1});
  for (const ReadingSplit& split : kSplits) {
    const BoardReading parts = ReadBoardInParts(text, split);
    EXPECT_TRUE(parts.board == whole.board) << SplitName(split);
    EXPECT_EQ(parts.problems, whole.problems) << SplitName(split);
  }
}

// The text as a file gives it: as much as is asked from an offset, a window
// at a time.
ReadTextAt ReadingOf(std::string_view text) {
  return [text](std::size_t offset, std::span<char> into) {
    const std::string_view bytes = text.substr(std::min(offset, text.size()), into.size());
    std::memcpy(into.data(), bytes.data(), bytes.size());
    return bytes.size();
  };
}

// Windows smaller than a line, and those that cut lines anywhere.
TEST_P(ReadInParts, ReadsAsInOnePassAWindowAtATime) {
  const std::string& text = GetParam().text;
  const BoardReading whole = ReadBoardInParts(text, {1, 1});
  for (const std::size_t window : {1U, 4U, 9U, 64U, 4096U}) {
    for (ReadingSplit split : {ReadingSplit{1, 1}, ReadingSplit{3, 1}, ReadingSplit{5, 7}, ReadingSplit{16, 1}}) {
      split.window = window;
      const BoardReading read = ReadBoardFrom(text.size(), ReadingOf(text), split);
      EXPECT_TRUE(read.board == whole.board) << SplitName(split);
      EXPECT_EQ(read.problems, whole.problems) << SplitName(split);
    }
  }
}

// Any key will do; this one is the same for tracks of the same ends.
std::uint64_t EndsKey(const TrackSegment& track) {
  return static_cast<std::uint64_t>(track.x1 * 1000003 + track.y1 * 1009 + track.x2 * 31 + track.y2);
}

// The check an add makes before it: the same problems and outline, and the
// same keys of the same free tracks, however the board is split.
TEST_P(ReadInParts, ChecksAsInOnePass) {
  const std::string& text = GetParam().text;
  std::vector<std::uint64_t> keys;
  const BoardReading whole = CheckBoard(text, [&keys](const TrackSegment& track) { keys.push_back(EndsKey(track)); });
  std::ranges::sort(keys);
  for (const ReadingSplit& split : kSplits) {
    const BoardCheck parts = CheckBoardInParts(text, split, EndsKey);
    EXPECT_TRUE(parts.reading.board == whole.board) << SplitName(split);
    EXPECT_EQ(parts.reading.problems, whole.problems) << SplitName(split);
    EXPECT_EQ(parts.freeTrackKeys, keys) << SplitName(split);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ReadInParts,
    testing::Values(PartsCase{"Misleading", Board({kMisleadingBlock}, 12, "\r\n", "ENDPCB\r\n")},
                    PartsCase{"LineFeedsAlone", Board({kMisleadingBlock}, 9, "\n", "ENDPCB\n")},
                    PartsCase{"Problems", Board({kMisleadingBlock, kProblemBlock}, 8, "\r\n", "ENDPCB\r\n")},
                    PartsCase{"NoClosingLine", Board({kMisleadingBlock}, 8, "\r\n", "")},
                    PartsCase{"CutInAComponent", Board({kMisleadingBlock}, 8, "\r\n", "COMP\r\nU1\r\n")},
                    // Its records read, then the board's end where its ENDCOMP should be.
                    PartsCase{"ComponentWithoutItsEnd",
                              Board({kMisleadingBlock}, 8, "\r\n",
                                    "COMP\r\nU1\r\nP\r\nC\r\n1 2 3 4 5 6\r\n1 2 3 4 5 6\r\n1 2\r\nENDPCB\r\n")},
                    PartsCase{"LinesAfterTheClosingLine",
                              Board({kMisleadingBlock}, 8, "\r\n", "ENDPCB\r\n\r\nFT\r\n1 2 3 4 5 6\r\n")},
                    PartsCase{"DosEndOfFile", Board({kMisleadingBlock}, 8, "\r\n", "ENDPCB\r\n\x1a")},
                    PartsCase{"LongComponents", Board({kMisleadingBlock, LongComponent()}, 3, "\r\n", "ENDPCB\r\n")},
                    PartsCase{"ComponentsOnly", Board({std::vector<std::string>(kMisleadingBlock.begin() + 9,
                                                                                kMisleadingBlock.begin() + 23)},
                                                      10, "\r\n", "ENDPCB\r\n")}),
    [](const testing::TestParamInfo<PartsCase>& tested) { return tested.param.name; });

// The reading of a board in one pass, which the parts must equal, for a
// board whose parts begin on every kind of line.
TEST(ReadInParts, OnePassReadsTheMisleadingLinesAsTheyAre) {
  const BoardReading reading = ReadBoardInParts(Board({kMisleadingBlock}, 2, "\r\n", "ENDPCB\r\n"), {1, 1});
  ASSERT_TRUE(reading.problems.empty()) << FirstProblem(reading);
  ASSERT_EQ(reading.board.pads.size(), 4U);
  EXPECT_EQ(reading.board.pads[0].name, "FT");
  EXPECT_EQ(reading.board.strings.at(0).text, "COMP");
  ASSERT_EQ(reading.board.components.size(), 2U);
  EXPECT_EQ(reading.board.components[1].pattern, "NETDEF");
  EXPECT_EQ(reading.board.pads[3].place.component, 1);
  ASSERT_EQ(reading.board.nets.size(), 2U);
  EXPECT_EQ(reading.board.nets[1].nodes, (std::vector<std::string>{"FV", "U1-4"}));
}

// The free tracks of a board large enough to be split on many threads and
// its keys sorted on them, with its own tracks and many the same.
TEST(ReadInParts, ChecksTheKeysOfManyTracksAsInOnePass) {
  std::string text = "PCB FILE 4\n";
  for (int i = 0; i < 60000; ++i) text += "FT\n" + std::to_string(i % 7 == 0 ? 5 : i) + " 1 2 3 10 1 1\n";
  text += "ENDPCB\n";
  std::vector<std::uint64_t> keys;
  CheckBoard(text, [&keys](const TrackSegment& track) { keys.push_back(EndsKey(track)); });
  std::ranges::sort(keys);
  EXPECT_EQ(CheckBoardInParts(text, {16, 1}, EndsKey).freeTrackKeys, keys);
}

// Parts of more lines than a board may have, whose line numbers the records'
// places could not keep: the text is refused at the first line beyond.
TEST(JoinBoardParts, RefusesMoreLinesThanABoardMayHave) {
  for (const std::size_t last : {kMostBoardLines, kMostBoardLines + 1}) {
    std::vector<BoardPart> parts(2);
    parts[0].read.lines = 10;
    parts[0].read.stopped = PartEnd{100, 11};
    parts[1] = {{}, 10};
    parts[1].read.lines = last - 10;
    const BoardReading joined = JoinBoardParts(parts);
    if (last == kMostBoardLines) {
      EXPECT_TRUE(joined.problems.empty()) << FirstProblem(joined);
    } else {
      EXPECT_EQ(FirstProblem(joined), "line 1073741824: beyond the 1073741823 lines a board may have");
    }
  }
}

}  // namespace
}  // namespace kelvane

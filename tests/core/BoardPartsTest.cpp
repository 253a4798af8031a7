// A large board is read in parts on several threads at once, each part begun
// at a guess of where a record starts. Whatever the guesses hit (a pad's
// name, a string's text or a component's name that reads as a record, a
// component or a net list cut in two, problems, a board cut short), the
// reading is the one of the whole text in one pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST_P(ReadInParts, ReadsAsInOnePass) {
  const std::string& text = GetParam().text;
  const BoardReading whole = ReadBoardInParts(text, {1, 1});
  for (const unsigned threads : {2U, 3U, 5U, 8U, 16U}) {
    for (const std::size_t smallest : {1U, 7U, 40U}) {
      const BoardReading parts = ReadBoardInParts(text, {threads, smallest});
      EXPECT_TRUE(parts.board == whole.board) << threads << " threads, parts of " << smallest << " bytes or more";
      EXPECT_EQ(parts.problems, whole.problems) << threads << " threads, parts of " << smallest << " bytes or more";
    }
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

}  // namespace
}  // namespace kelvane

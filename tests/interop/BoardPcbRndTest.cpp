// Boards that pcb-rnd makes from its own footprints: our reader reads them,
// kelvane-arc --into adds to them, and pcb-rnd then finds everything it had
// put there plus the new tracks. Boards that do not read are left untouched.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "autotrax/reader/BoardReader.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// The arc added in these tests lies inside the board, so that pcb-rnd sizes
// the board the same before and after.
const std::vector<std::string> kArcAroundU1{"--x",      "1150", "--y",      "3850", "--start", "-30", "--end",   "300",
                                            "--radius", "400",  "--points", "24",   "--width", "12",  "--layer", "6"};

std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& extra) {
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

class PcbRndBoard : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing_support::PcbRndAvailable()) << testing_support::kPcbRndMissing;
    ASSERT_TRUE(testing_support::MakeBoardWithPcbRnd(testing_support::TypicalBoard(), dir_.File("made.pcb")));
    made_ = ReadBytes(dir_.File("made.pcb"));
  }

  TempDir dir_;
  std::string made_;
};

TEST_F(PcbRndBoard, ReadsWhatPcbRndWrote) {
  const BoardReading reading = ReadBoard(made_);
  ASSERT_TRUE(reading.problems.empty()) << FirstProblem(reading);
  const Board& board = reading.board;
  ASSERT_EQ(board.components.size(), 2U);
  EXPECT_EQ(board.components[0].designator, "U1");
  EXPECT_EQ(board.components[0].pattern, "dip(8)");
  EXPECT_EQ(board.components[1].comment, "10k");
  const auto padsOf = [&board](int component) {
    return std::count_if(board.pads.begin(), board.pads.end(),
                         [component](const BoardPad& pad) { return pad.place.component == component; });
  };
  EXPECT_EQ(padsOf(0), 8);
  EXPECT_EQ(padsOf(1), 2);
  EXPECT_EQ(padsOf(-1), 4 + 8);  // the broken-up TO-220 and DIP-8
  EXPECT_FALSE(board.arcs.empty());
  EXPECT_EQ(board.fills.size(), 1U);
  EXPECT_FALSE(board.strings.empty());
  EXPECT_GT(std::count_if(board.tracks.begin(), board.tracks.end(),
                          [](const BoardTrack& track) { return track.place.component < 0; }),
            0);
  EXPECT_EQ(board.lineEnd, "\r\n");
}

TEST_F(PcbRndBoard, ReadsItsNetDefinitions) {
  testing_support::BoardPlan plan = testing_support::TypicalBoard();
  plan.nets = {"GND U1-4 R1-2", "VCC U1-8 R1-1"};
  ASSERT_TRUE(testing_support::MakeBoardWithPcbRnd(plan, dir_.File("nets.pcb")));
  const BoardReading reading = ReadBoard(ReadBytes(dir_.File("nets.pcb")));
  ASSERT_TRUE(reading.problems.empty()) << FirstProblem(reading);
  ASSERT_EQ(reading.board.nets.size(), 2U);
  std::vector<std::string> nodes;
  for (const NetDefinition& net : reading.board.nets) {
    for (const std::string& node : net.nodes) nodes.push_back(net.name + ":" + node);
  }
  std::sort(nodes.begin(), nodes.end());
  EXPECT_EQ(nodes, (std::vector<std::string>{"GND:R1-2", "GND:U1-4", "VCC:R1-1", "VCC:U1-8"}));
}

struct FormCase {
  const char* name;
  std::function<std::string(const std::string&)> form;
  friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }
};

class PcbRndBoardForms : public PcbRndBoard, public testing::WithParamInterface<FormCase> {};

// --into keeps every byte of the board and adds the records with its line
// ends; pcb-rnd then finds all it had plus exactly the new tracks.
TEST_P(PcbRndBoardForms, IntoAddsTheTracksAndKeepsTheRest) {
  const std::string board = dir_.File("board.pcb");
  const std::string before = GetParam().form(made_);
  WriteBytes(board, before);
  const std::vector<std::string> pcbRndBefore = testing_support::PcbRndRecords(board, dir_.path().string());
  ASSERT_FALSE(pcbRndBefore.empty());

  const auto result = testing_support::RunProcess(KELVANE_ARC_PATH, With(kArcAroundU1, {"--into", board}));
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::string records = testing_support::RunProcess(KELVANE_ARC_PATH, With(kArcAroundU1, {"--records-only"})).out;
  const std::string lineEnd = before.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  const std::string boardRecords = lineEnd == "\r\n" ? records : testing_support::WithLfLineEnds(records);
  EXPECT_EQ(ReadBytes(board), testing_support::InsertedBeforeClosing(before, boardRecords));
  EXPECT_EQ(dir_.EntryCount(), 4U);  // made.pcb, board.pcb and what pcb-rnd wrote

  const auto difference =
      testing_support::CompareRecords(pcbRndBefore, testing_support::PcbRndRecords(board, dir_.path().string()));
  EXPECT_TRUE(difference.lost.empty()) << difference.lost.front();
  std::vector<std::string> expected = testing_support::RecordsOf(records);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(difference.added, expected);
}

INSTANTIATE_TEST_SUITE_P(Boards, PcbRndBoardForms,
                         testing::Values(FormCase{"CrLf", [](const std::string& bytes) { return bytes; }},
                                         FormCase{"Lf", testing_support::WithLfLineEnds},
                                         FormCase{"Version5", testing_support::AsVersion5}),
                         testing_support::CaseName());

struct BrokenCase {
  const char* name;
  std::function<std::string(const std::string&)> breakBoard;
  // The message after the board's name, from the board as pcb-rnd made it.
  std::function<std::string(const std::string&)> problem;
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class PcbRndBrokenBoards : public PcbRndBoard, public testing::WithParamInterface<BrokenCase> {};

TEST_P(PcbRndBrokenBoards, AreRefusedAndLeftUntouched) {
  const std::string board = dir_.File("board.pcb");
  const std::string broken = GetParam().breakBoard(made_);
  WriteBytes(board, broken);
  const auto result = testing_support::RunProcess(KELVANE_ARC_PATH, With(kArcAroundU1, {"--into", board}));
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: " + board + ": " + GetParam().problem(made_) + "\n");
  EXPECT_EQ(ReadBytes(board), broken);
  EXPECT_EQ(dir_.EntryCount(), 2U);
}

std::string WithoutOpening(const std::string& bytes) { return bytes.substr(bytes.find('\n') + 1); }
std::string WithoutClosing(const std::string& bytes) { return bytes.substr(0, bytes.rfind("ENDPCB")); }
std::string TwoBoards(const std::string& bytes) { return bytes + bytes; }
std::string WithAStrayLine(const std::string& bytes) { return "PCB FILE 4\r\nHELLO\r\n" + WithoutOpening(bytes); }
std::string CrOnly(const std::string& bytes) {
  std::string text = testing_support::WithLfLineEnds(bytes);
  std::replace(text.begin(), text.end(), '\n', '\r');
  return text;
}
std::size_t LineCount(const std::string& bytes) {
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

std::function<std::string(const std::string&)> Says(const std::string& message) {
  return [message](const std::string&) { return message; };
}

INSTANTIATE_TEST_SUITE_P(Boards, PcbRndBrokenBoards,
                         testing::Values(BrokenCase{"NoOpening", WithoutOpening,
                                                    Says("line 1: no opening line \"PCB FILE 4\" or \"PCB FILE 5\"")},
                                         BrokenCase{"NoClosing", WithoutClosing,
                                                    [](const std::string& made) {
                                                      return "line " + std::to_string(LineCount(made) - 1) +
                                                             ": no closing line \"ENDPCB\"";
                                                    }},
                                         BrokenCase{"TwoBoards", TwoBoards,
                                                    [](const std::string& made) {
                                                      return "line " + std::to_string(LineCount(made) + 1) +
                                                             ": after the closing line \"ENDPCB\"";
                                                    }},
                                         BrokenCase{"StrayLine", WithAStrayLine, Says("line 2: not a record")},
                                         BrokenCase{"CrOnly", CrOnly, Says("line 1: lines end in CR only")}),
                         testing_support::CaseName());

}  // namespace
}  // namespace kelvane

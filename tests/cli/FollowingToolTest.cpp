// kelvane-arc fence and teardrops as a user runs them: what they add to a
// board and tell, and the command lines they refuse, each with its words.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/BentRoute.hpp"
#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using namespace testing_support;

using Arguments = std::vector<std::string>;

const std::string kBoard =
    "PCB FILE 4\r\n" + RouteRecords(BentRoutePoints(), 10, 1) + "FP\r\n1000 1000 60 60 1 30 1 13\r\n1\r\nENDPCB\r\n";

const Arguments kFence{"fence", "--along", "1500:1000", "--via", "24:12", "--pitch", "50", "--offset", "40"};

Arguments With(Arguments base, const Arguments& extra) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

TEST(FenceTool, AddsFvRecordsBeforeTheClosingLineAndTellsThem) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kBoard);
  const ProcessResult added = RunProcess(KELVANE_ARC_PATH, With(kFence, {"--into", board}));
  ASSERT_EQ(added.exitStatus, 0) << added.err;
  EXPECT_EQ(added.out, "");
  EXPECT_TRUE(added.err.starts_with("note: ")) << added.err;
  EXPECT_NE(added.err.find(" vias beside 18 tracks\n"), std::string::npos) << added.err;
  const std::string after = ReadBytes(board);
  const std::string before = kBoard.substr(0, kBoard.size() - 8);
  ASSERT_TRUE(after.starts_with(before));
  EXPECT_TRUE(after.substr(before.size()).starts_with("FV\r\n"));
  EXPECT_TRUE(after.ends_with("\r\nENDPCB\r\n"));
}

TEST(FenceTool, ReadsABoardOnlyAndWritesThePcbText) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kBoard);
  const ProcessResult made = RunProcess(KELVANE_ARC_PATH, With(kFence, {"--on", board, "--records-only"}));
  ASSERT_EQ(made.exitStatus, 0) << made.err;
  EXPECT_TRUE(made.out.starts_with("FV\r\n")) << made.out;
  EXPECT_EQ(ReadBytes(board), kBoard);
}

TEST(TeardropsTool, AddsOnceThenTellsTheJunctionHasOne) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kBoard);
  const ProcessResult first = RunProcess(KELVANE_ARC_PATH, {"teardrops", "--into", board});
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  EXPECT_TRUE(first.err.starts_with("note: 1 teardrop of ")) << first.err;
  const std::string once = ReadBytes(board);
  const ProcessResult second = RunProcess(KELVANE_ARC_PATH, {"teardrops", "--into", board});
  ASSERT_EQ(second.exitStatus, 0) << second.err;
  EXPECT_EQ(second.err,
            "note: 0 teardrops of 0 tracks\nnote: 1 junction skipped, a teardrop is there already: at 1000:1000\n");
  EXPECT_EQ(ReadBytes(board), once);
}

TEST(TeardropsTool, WithinAnAreaOnly) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kBoard);
  const ProcessResult outside =
      RunProcess(KELVANE_ARC_PATH, {"teardrops", "--within", "2000:2000:2100:2100", "--on", board});
  ASSERT_EQ(outside.exitStatus, 0) << outside.err;
  EXPECT_EQ(outside.err, "note: 0 teardrops of 0 tracks\n");
  const ProcessResult inside =
      RunProcess(KELVANE_ARC_PATH, {"teardrops", "--within", "900:900:1100:1100", "--on", board});
  ASSERT_EQ(inside.exitStatus, 0) << inside.err;
  EXPECT_TRUE(inside.err.starts_with("note: 1 teardrop of ")) << inside.err;
  EXPECT_TRUE(inside.out.starts_with("PCB FILE 4\r\nFT\r\n")) << inside.out;
}

struct RefusedCase {
  const char* name;
  Arguments arguments;  // the board's name follows --into
  int status;
  std::string message;
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class FollowingRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(FollowingRefused, SaysWhyAndLeavesTheBoard) {
  const TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kBoard);
  Arguments arguments;
  for (const std::string& argument : GetParam().arguments) arguments.push_back(argument == "BOARD" ? board : argument);
  const ProcessResult refused = RunProcess(KELVANE_ARC_PATH, arguments);
  EXPECT_EQ(refused.exitStatus, GetParam().status);
  EXPECT_EQ(refused.err, "kelvane-arc: " + GetParam().message + "\n");
  EXPECT_EQ(ReadBytes(board), kBoard);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, FollowingRefused,
    testing::Values(RefusedCase{"NoBoard", kFence, 2,
                                "fence: needs the board its tracks are picked on: --into BOARD, or --on BOARD (see "
                                "kelvane-arc fence --help)"},
                    RefusedCase{"BothBoards", With(kFence, {"--into", "BOARD", "--on", "BOARD"}), 2,
                                "--on: not together with --into"},
                    RefusedCase{"NoTrackThere",
                                {"fence", "--along", "1500:1100", "--via", "24:12", "--pitch", "50", "--offset", "40",
                                 "--into", "BOARD"},
                                1,
                                "--along: no copper track is at 1500:1100"},
                    RefusedCase{
                        "OffsetTooSmall",
                        {"fence", "--along", "1500:1000", "--via", "24:12", "--pitch", "50", "--offset", "20", "--into",
                         "BOARD"},
                        1,
                        "--offset: puts the vias within the clearance of the track they follow: at least 25 mil is "
                        "needed"},
                    RefusedCase{"PitchBelowTheVia",
                                {"fence", "--along", "1500:1000", "--via", "24:12", "--pitch", "20", "--offset", "40",
                                 "--into", "BOARD"},
                                2,
                                "--pitch: '20' is less than the vias' diameter: they would overlap"},
                    RefusedCase{"AtAndWithin",
                                {"teardrops", "--at", "1:1", "--within", "0:0:2:2", "--into", "BOARD"},
                                2,
                                "--within: not together with --at"},
                    RefusedCase{"NotAnArea",
                                {"teardrops", "--within", "0:0:2", "--into", "BOARD"},
                                2,
                                "--within: '0:0:2' is not 4 numbers split by colons"},
                    RefusedCase{"WrapOnOneSide", With(kFence, {"--side", "left", "--wrap", "--into", "BOARD"}), 2,
                                "--wrap: goes round the ends from one side to the other: not with one side alone"},
                    RefusedCase{"NotASide", With(kFence, {"--side", "up", "--into", "BOARD"}), 2,
                                "--side: 'up' is not one of both, left, right"},
                    RefusedCase{"NoOffset",
                                {"fence", "--along", "1500:1000", "--via", "24:12", "--pitch", "50", "--into", "BOARD"},
                                2,
                                "--offset: missing (see kelvane-arc fence --help)"},
                    RefusedCase{"ArcsOfAFence", With(kFence, {"--on", "BOARD", "--format", "kicad", "--arcs"}), 2,
                                "--arcs: not an option of fence"},
                    RefusedCase{"ClearanceOfAnArc",
                                {"--x", "0", "--y", "0", "--start", "0", "--end", "90", "--radius", "100", "--points",
                                 "4", "--width", "10", "--clearance", "8"},
                                2,
                                "--clearance: for fence or teardrops only"},
                    RefusedCase{"BoardOfAnArc",
                                {"--x", "0", "--y", "0", "--start", "0", "--end", "90", "--radius", "100", "--points",
                                 "4", "--width", "10", "--on", "BOARD"},
                                2,
                                "--on: for bus, meander, measure, fence or teardrops only"}),
    CaseName());

TEST(FollowingHelp, NamesTheirOptions) {
  const ProcessResult fence = RunProcess(KELVANE_ARC_PATH, {"fence", "--help"});
  ASSERT_EQ(fence.exitStatus, 0);
  EXPECT_TRUE(fence.out.starts_with("Usage: kelvane-arc fence --along X:Y --via DIAMETER:DRILL --pitch P --offset O"))
      << fence.out;
  for (const char* option : {"--side", "--clearance", "--on", "--into"}) {
    EXPECT_NE(fence.out.find(option), std::string::npos) << option;
  }
  const ProcessResult drops = RunProcess(KELVANE_ARC_PATH, {"teardrops", "--help"});
  ASSERT_EQ(drops.exitStatus, 0);
  EXPECT_TRUE(
      drops.out.starts_with("Usage: kelvane-arc teardrops [--at X:Y|--within X1:Y1:X2:Y2]\n"
                            "                             [--teardrop-length L] [--clearance C]\n"))
      << drops.out;
}

}  // namespace
}  // namespace kelvane

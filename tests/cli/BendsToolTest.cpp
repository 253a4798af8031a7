// kelvane-arc's bends and lengths: a chain measured, a meander and a bus
// picked on a board that is only read or added to, an arc by its length;
// and the command lines refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ProcessResult;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
using Arguments = std::vector<std::string>;

ProcessResult RunTool(const Arguments& arguments) { return testing_support::RunProcess(KELVANE_ARC_PATH, arguments); }

// A chain of 1000 and 500 mils (a 300:400 step), and a track apart.
const std::string kBoard =
    "PCB FILE 4\r\nFT\r\n1000 1000 2000 1000 20 1 1\r\nFT\r\n2000 1000 2300 1400 20 1 1\r\n"
    "FT\r\n1000 3000 1600 3000 20 6 1\r\nENDPCB\r\n";

class BendsTool : public testing::Test {
 protected:
  void SetUp() override { WriteBytes(board_, kBoard); }
  TempDir dir_;
  std::string board_ = dir_.File("board.pcb");
};

TEST_F(BendsTool, MeasurePrintsTheChainsLengthInTheUnit) {
  const ProcessResult mils = RunTool({"measure", "--along", "1500:1010", board_});
  EXPECT_EQ(mils.exitStatus, 0) << mils.err;
  EXPECT_EQ(mils.out, "1500.000 mil, 2 tracks on layer 1\n");
  const ProcessResult millimetres = RunTool({"measure", "--unit", "mm", "--along", "40.64:76.2", board_});
  EXPECT_EQ(millimetres.exitStatus, 0) << millimetres.err;
  EXPECT_EQ(millimetres.out, "15.2400 mm, 1 track on layer 6\n");
  EXPECT_EQ(ReadBytes(board_), kBoard);
}

TEST_F(BendsTool, MeasureAwayFromEveryTrackIsRefused) {
  const ProcessResult far = RunTool({"measure", "--along", "5000:5000", board_});
  EXPECT_EQ(far.exitStatus, 1);
  EXPECT_EQ(far.err, "kelvane-arc: " + board_ +
                         ": no free track passes within 20.0 mils of 5000:5000; nothing was "
                         "changed\n");
}

// Written out from the board it was picked on, that board unchanged; then
// added to it, the chain measures the length asked.
TEST_F(BendsTool, MeanderOnABoardReadOrAddedTo) {
  const ProcessResult written = RunTool({"meander", "--along", "1500:1000", "--length", "2500", "--on", board_});
  ASSERT_EQ(written.exitStatus, 0) << written.err;
  EXPECT_TRUE(written.out.starts_with("PCB FILE 4\r\nFT\r\n")) << written.out;
  EXPECT_EQ(ReadBytes(board_), kBoard);
  const ProcessResult kicad =
      RunTool({"meander", "--along", "1500:1000", "--length", "2500", "--on", board_, "--format", "kicad", "--arcs"});
  ASSERT_EQ(kicad.exitStatus, 0) << kicad.err;
  EXPECT_NE(kicad.out.find("(arc (start "), std::string::npos) << kicad.out.substr(0, 600);
  const ProcessResult added = RunTool({"meander", "--along", "1500:1000", "--length", "2500", "--into", board_});
  ASSERT_EQ(added.exitStatus, 0) << added.err;
  const ProcessResult measured = RunTool({"measure", "--along", "2150:1200", board_});
  ASSERT_EQ(measured.exitStatus, 0) << measured.err;
  const double length = std::stod(measured.out);
  EXPECT_NEAR(length, 2500, 1.0) << measured.out;
}

// The board picked on is only read: written over by its new tracks alone,
// by its own name or through a link, it would be lost.
TEST_F(BendsTool, OutputOverTheBoardPickedOnIsRefused) {
  std::filesystem::create_symlink("board.pcb", dir_.File("link.pcb"));
  const std::string link = dir_.File("link.pcb");
  const Arguments bus{"bus", "--corner", "2000:1000", "--radius", "100", "--on", board_, "-o", board_};
  const Arguments meander{"meander", "--along", "1500:1000", "--length", "2500", "--on", link, "-o", board_};
  const Arguments linked{"meander", "--along", "1500:1000", "--length", "2500", "--on", board_, "-o", link};
  for (const Arguments& arguments : {bus, meander, linked}) {
    const ProcessResult result = RunTool(arguments);
    EXPECT_EQ(result.exitStatus, 2) << arguments[0];
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "kelvane-arc: -o: the same file as --on, which is only read; add to it with --into\n");
    EXPECT_EQ(ReadBytes(board_), kBoard);
  }
  EXPECT_EQ(dir_.EntryCount(), 2U);
}

// Picked on a board only read, the meander tells the length its tracks miss
// by, as an add does; an amplitude beyond the format is named.
TEST_F(BendsTool, MeanderOnABoardReadTellsWhatItCannotDo) {
  const ProcessResult missed =
      RunTool({"meander", "--along", "1500:1000", "--length", "3300", "--points", "1", "--on", board_});
  EXPECT_EQ(missed.exitStatus, 0) << missed.err;
  EXPECT_TRUE(missed.err.starts_with("warning: the meander makes its chain ")) << missed.err;
  EXPECT_NE(missed.err.find(" mils long as written, not the 3300.0 mils asked\n"), std::string::npos) << missed.err;
  const ProcessResult huge =
      RunTool({"meander", "--along", "1500:1000", "--length", "2500", "--amplitude", "1e300", "--on", board_});
  EXPECT_EQ(huge.exitStatus, 1);
  EXPECT_EQ(huge.out, "");
  EXPECT_EQ(huge.err, "kelvane-arc: --amplitude: is beyond what the format can hold\n");
  const ProcessResult merged =
      RunTool({"meander", "--along", "1500:1000", "--length", "2500", "--spacing", "5", "--on", board_});
  EXPECT_EQ(merged.exitStatus, 1);
  EXPECT_NE(merged.err.find("a spacing of 5.0 mils (--spacing) is not more than the width of 20 mils"),
            std::string::npos)
      << merged.err;
}

// The corners the board's tracks gave the bus are counted; on a board only
// read, the legs are left as they were, and that is said.
TEST_F(BendsTool, BusTellsItsCornersAndUntrimmedLegs) {
  const ProcessResult read = RunTool({"bus", "--corner", "2000:1000", "--radius", "100", "--on", board_});
  EXPECT_EQ(read.exitStatus, 0) << read.err;
  EXPECT_EQ(read.err,
            "note: 1 corner rounded\n"
            "note: the legs' trims to the arcs are not in the output; --into BOARD trims them as it adds the arcs\n");
  const ProcessResult added = RunTool({"bus", "--corner", "2000:1000", "--radius", "100", "--into", board_});
  EXPECT_EQ(added.exitStatus, 0) << added.err;
  EXPECT_EQ(added.err, "note: 1 corner rounded\n");
}

struct UsageCase {
  const char* name;
  Arguments arguments;
  std::string message;
  friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class BendsToolUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(BendsToolUsage, OneLineOnStderrStatusTwo) {
  const ProcessResult result = RunTool(GetParam().arguments);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "kelvane-arc: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, BendsToolUsage,
    testing::Values(
        UsageCase{"BusWithoutABoard",
                  {"bus", "--corner", "0:0", "--radius", "100"},
                  "bus: needs the board its tracks are picked on: --into BOARD, or --on BOARD (see kelvane-arc bus "
                  "--help)"},
        UsageCase{"BothBoards",
                  {"meander", "--along", "0:0", "--length", "10", "--on", "a.pcb", "--into", "b.pcb"},
                  "--on: not together with --into"},
        UsageCase{"MeasureWithoutItsBoard",
                  {"measure", "--along", "0:0"},
                  "measure: missing its BOARD (see kelvane-arc measure --help)"},
        UsageCase{"MeasureWritesNothing",
                  {"measure", "--along", "0:0", "a.pcb", "-o", "x"},
                  "-o: not an option of measure (see kelvane-arc measure --help)"},
        UsageCase{"LengthAndMatch",
                  {"meander", "--along", "0:0", "--length", "10", "--match", "1:1", "--on", "a.pcb"},
                  "--match: not together with --length"},
        UsageCase{"LengthAndEnd",
                  {"--x", "0", "--y", "0", "--start", "0", "--end", "90", "--length", "100", "--radius", "50",
                   "--points", "4", "--width", "10"},
                  "--length: not together with --end"},
        UsageCase{"AlongOfAnArc",
                  {"--x", "0", "--y", "0", "--start", "0", "--end", "90", "--radius", "50", "--points", "4", "--width",
                   "10", "--along", "0:0"},
                  "--along: for meander or measure or fence only"}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane

// kelvane-arc --report: its file is never the output, the board or the
// backup the add makes, and is made ready before either is touched, so that
// a report that cannot be written leaves everything as it was.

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

const std::string kBoard = "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nENDPCB\n";

// Every "DIR/" in the text is the test's folder.
std::string InFolder(std::string text, const TempDir& dir) {
  const std::string folder = dir.File("");
  for (std::size_t at = text.find("DIR/"); at != std::string::npos; at = text.find("DIR/", at + folder.size())) {
    text.replace(at, 4, folder);
  }
  return text;
}

Arguments InFolder(Arguments arguments, const TempDir& dir) {
  for (std::string& argument : arguments) argument = InFolder(argument, dir);
  return arguments;
}

// A coil, with the environment given and the arguments after it.
ProcessResult RunCoil(const Arguments& more, const std::string& environment = "KELVANE_TEST=1") {
  Arguments arguments{environment, KELVANE_ARC_PATH, "coil", "--x",     "1000", "--y",     "1000", "--start",
                      "0",         "--radius",       "100",  "--turns", "2",    "--pitch", "20",   "--points",
                      "4",         "--width",        "10"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return testing_support::RunProcess("env", arguments);
}

void Nothing(const TempDir&) {}
void ALinkToTheBoard(const TempDir& dir) { std::filesystem::create_symlink("board.pcb", dir.File("link")); }
void AHardLinkToTheBoard(const TempDir& dir) {
  std::filesystem::create_hard_link(dir.File("board.pcb"), dir.File("link"));
}
void AFolderBeside(const TempDir& dir) { std::filesystem::create_directory(dir.File("sub")); }
void ALinkToTheOutput(const TempDir& dir) { std::filesystem::create_symlink("out.pcb", dir.File("link")); }
void ANumberedBackup(const TempDir& dir) { WriteBytes(dir.File("board.pcb.~1~"), "old backup"); }

struct ClashCase {
  const char* name;
  void (*make)(const TempDir& dir);  // beside board.pcb
  Arguments arguments;
  std::string message;  // "DIR/" the folder
  std::string environment = "KELVANE_TEST=1";
  friend void PrintTo(const ClashCase& c, std::ostream* os) { *os << c.name; }
};

class ReportClash : public testing::TestWithParam<ClashCase> {};

// Refused as a usage error before anything is written: the board as it
// was, no output, no backup, nothing left beside them.
TEST_P(ReportClash, IsRefusedAndNothingIsWritten) {
  TempDir dir;
  WriteBytes(dir.File("board.pcb"), kBoard);
  GetParam().make(dir);
  const std::size_t entries = dir.EntryCount();
  const ProcessResult result = RunCoil(InFolder(GetParam().arguments, dir), GetParam().environment);
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err, "kelvane-arc: " + InFolder(GetParam().message, dir) + "\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadBytes(dir.File("board.pcb")), kBoard);
  EXPECT_EQ(dir.EntryCount(), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportClash,
    testing::Values(ClashCase{"TheBoard",
                              Nothing,
                              {"--into", "DIR/board.pcb", "--report", "DIR/board.pcb"},
                              "--report: the same file as --into"},
                    ClashCase{"TheBoardThroughALink",
                              ALinkToTheBoard,
                              {"--into", "DIR/board.pcb", "--report", "DIR/link"},
                              "--report: the same file as --into"},
                    ClashCase{"TheBoardByAnotherHardLink",
                              AHardLinkToTheBoard,
                              {"--into", "DIR/board.pcb", "--report", "DIR/link"},
                              "--report: the same file as --into"},
                    ClashCase{"TheBoardSpelledAnotherWay",
                              AFolderBeside,
                              {"--into", "DIR/board.pcb", "--report", "DIR/sub/../board.pcb"},
                              "--report: the same file as --into"},
                    ClashCase{"TheOutputToBe",
                              Nothing,
                              {"-o", "DIR/out.pcb", "--report", "DIR/./out.pcb"},
                              "--report: the same file as -o"},
                    ClashCase{"TheOutputAnExistingFile",
                              Nothing,
                              {"-o", "DIR/board.pcb", "--report", "DIR/board.pcb"},
                              "--report: the same file as -o"},
                    ClashCase{"TheOutputToBeThroughALink",
                              ALinkToTheOutput,
                              {"-o", "DIR/out.pcb", "--report", "DIR/link"},
                              "--report: the same file as -o"},
                    ClashCase{"TheSimpleBackup",
                              Nothing,
                              {"--into", "DIR/board.pcb", "--backup", "--report", "DIR/board.pcb~"},
                              "--report: the name of the board's backup, DIR/board.pcb~"},
                    ClashCase{"TheNextNumberedBackup",
                              ANumberedBackup,
                              {"--into", "DIR/board.pcb", "--backup", "--report", "DIR/board.pcb.~2~"},
                              "--report: the name of the board's backup, DIR/board.pcb.~2~"},
                    ClashCase{"TheBackupWithTheSuffixOfTheEnvironment",
                              Nothing,
                              {"--into", "DIR/board.pcb", "--backup=simple", "--report", "DIR/sub/../board.pcb.old"},
                              "--report: the name of the board's backup, DIR/board.pcb.old",
                              "SIMPLE_BACKUP_SUFFIX=.old"}),
    testing_support::CaseName());

// A backup's name is replaced, never followed: a report written through the
// link that had it goes where the link led, and the backup takes the name.
TEST(Report, ThroughTheLinkThatHadTheBackupsNameGoesWhereItLed) {
  TempDir dir;
  WriteBytes(dir.File("board.pcb"), kBoard);
  WriteBytes(dir.File("theirs"), "theirs");
  std::filesystem::create_symlink("theirs", dir.File("board.pcb~"));
  const ProcessResult result =
      RunCoil({"--into", dir.File("board.pcb"), "--backup=simple", "--report", dir.File("board.pcb~")});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_TRUE(ReadBytes(dir.File("theirs")).starts_with("{\"shape\": \"coil\"")) << ReadBytes(dir.File("theirs"));
  EXPECT_FALSE(std::filesystem::is_symlink(dir.File("board.pcb~")));
  EXPECT_EQ(ReadBytes(dir.File("board.pcb~")), kBoard);
  EXPECT_NE(ReadBytes(dir.File("board.pcb")), kBoard);
}

struct UnwritableCase {
  const char* name;
  Arguments output;  // the board or the output file
  std::string report;
  std::string message;
  friend void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }
};

class UnwritableReport : public testing::TestWithParam<UnwritableCase> {};

// Stops the run before the board or the output is touched, naming --report.
TEST_P(UnwritableReport, StopsTheRunBeforeAnyChange) {
  TempDir dir;
  WriteBytes(dir.File("board.pcb"), kBoard);
  std::filesystem::create_directory(dir.File("sub"));
  const std::size_t entries = dir.EntryCount();
  Arguments arguments = GetParam().output;
  arguments.insert(arguments.end(), {"--report", GetParam().report});
  const ProcessResult result = RunCoil(InFolder(arguments, dir));
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: " + InFolder(GetParam().message, dir) + "\n");
  EXPECT_EQ(ReadBytes(dir.File("board.pcb")), kBoard);
  EXPECT_EQ(dir.EntryCount(), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableReport,
    testing::Values(UnwritableCase{"InAMissingFolderWithABoard",
                                   {"--into", "DIR/board.pcb"},
                                   "DIR/missing/coil.json",
                                   "--report: cannot create a file in 'DIR/missing': No such file or directory"},
                    UnwritableCase{"InAMissingFolderWithAnOutput",
                                   {"-o", "DIR/out.pcb"},
                                   "DIR/missing/coil.json",
                                   "--report: cannot create a file in 'DIR/missing': No such file or directory"},
                    UnwritableCase{"AFolderWithABoard",
                                   {"--into", "DIR/board.pcb", "--backup"},
                                   "DIR/sub",
                                   "--report: DIR/sub: Is a directory"}),
    testing_support::CaseName());

// The report and the board, both written, the report beside the backup.
TEST(Report, IsWrittenBesideTheBoardAndItsBackup) {
  TempDir dir;
  WriteBytes(dir.File("board.pcb"), kBoard);
  const ProcessResult result =
      RunCoil({"--into", dir.File("board.pcb"), "--backup", "--report", dir.File("coil.json")});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_TRUE(ReadBytes(dir.File("coil.json")).starts_with("{\"shape\": \"coil\"")) << ReadBytes(dir.File("coil.json"));
  EXPECT_EQ(ReadBytes(dir.File("board.pcb~")), kBoard);
  EXPECT_NE(ReadBytes(dir.File("board.pcb")).find("FT\n1000 1100 1000 1100 10 1 1\n"), std::string::npos);
  EXPECT_EQ(dir.EntryCount(), 3U);
}

// A coil chosen by its inductance has its report as well as one of turns.
TEST(Report, HelpOffersItToEveryCoil) {
  const ProcessResult help = testing_support::RunProcess(KELVANE_ARC_PATH, {"coil", "--help"});
  EXPECT_NE(help.out.find("\n  --report FILE      with --turns or --inductance: write what was made as\n"),
            std::string::npos)
      << help.out;
}

}  // namespace
}  // namespace kelvane

// kelvane-arc --into on boards that pcb-rnd makes: runs at the same time all
// land, backups as GNU cp names them, repeated tracks told, tracks on a
// layer no board keeps refused; pcb-rnd reads every board written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "interop/PcbRndBoardTest.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"

namespace kelvane {
namespace {

using testing_support::ReadBytes;
using testing_support::RunProcess;
using testing_support::WriteBytes;

// An arc of three tracks round (x, 3850) on Bottom.
std::vector<std::string> ArcInto(const std::string& board, int x, std::vector<std::string> extra = {}) {
  // The order matters to callers: the value of --layer is element 15, which
  // TracksOnALayerNoBoardKeepsAreRefused overwrites. Extra options follow the board's name.
  std::vector<std::string> arguments{
      "--x", std::to_string(x), "--y", "3850",    "--start", "0",       "--end", "90",     "--radius",
      "100", "--points",        "2",   "--width", "12",      "--layer", "6",     "--into", board};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

class IntoBoard : public testing_support::PcbRndBoardTest {
 protected:
  // An empty list of records is taken as the sign that pcb-rnd could not read the board.
  void ExpectPcbRndReads(const std::string& board) const {
    EXPECT_FALSE(testing_support::PcbRndRecords(board, dir_.path().string()).empty())
        << "pcb-rnd did not read " << board;
  }
};

TEST_F(IntoBoard, RunsAtTheSameTimeAllLand) {
  constexpr int kRuns = 20;
  std::vector<std::unique_ptr<testing_support::BackgroundProcess>> runs;
  for (int i = 0; i < kRuns; ++i) {
    // All runs are started before the first is waited for, so that they overlap on the same board.
    // Each has its own centre, x 1000 to 1019, which lets its records be told from the others'
    // afterwards.
    runs.push_back(std::make_unique<testing_support::BackgroundProcess>(KELVANE_ARC_PATH, ArcInto(Board(), 1000 + i)));
  }
  for (auto& run : runs) EXPECT_EQ(run->Wait().exitStatus, 0);
  const std::string board = ReadBytes(Board());
  for (int i = 0; i < kRuns; ++i) {
    const std::string alone = dir_.File("alone.pcb");
    // The smallest board: 12 bytes of opening line and 8 of closing line, line ends included.
    // Cutting these off after a run leaves just the records that run adds. The file is written
    // afresh for each arc.
    WriteBytes(alone, "PCB FILE 4\r\nENDPCB\r\n");
    ASSERT_EQ(RunProcess(KELVANE_ARC_PATH, ArcInto(alone, 1000 + i)).exitStatus, 0);
    const std::string records = ReadBytes(alone).substr(12, ReadBytes(alone).size() - 12 - 8);
    EXPECT_NE(board.find(records), std::string::npos) << "the arc at x " << 1000 + i << " is missing";
  }
  // Finding every arc does not show that none went in twice or that nothing else was added; the
  // exact size does. It relies on all arcs having records of equal length, measured on the last
  // alone.pcb less its 20 bytes of frame.
  EXPECT_EQ(board.size(), made_.size() + kRuns * (ReadBytes(dir_.File("alone.pcb")).size() - 20));
  ExpectPcbRndReads(Board());
}

// The first run must be silent, as its tracks are new. The second only warns and still exits with
// 0.
TEST_F(IntoBoard, RepeatedTracksAreToldAndAddedAllTheSame) {
  ASSERT_EQ(RunProcess(KELVANE_ARC_PATH, ArcInto(Board(), 1000)).err, "");
  const testing_support::ProcessResult again = RunProcess(KELVANE_ARC_PATH, ArcInto(Board(), 1000));
  EXPECT_EQ(again.exitStatus, 0);
  EXPECT_EQ(again.err, "warning: 3 of 3 tracks are already on the board\n");
  ExpectPcbRndReads(Board());
}

TEST_F(IntoBoard, TracksOnALayerNoBoardKeepsAreRefused) {
  // Both layers can use the same board, because a refusal must leave it byte for byte as made.
  for (const std::string layer : {"0", "-1"}) {
    std::vector<std::string> arguments = ArcInto(Board(), 1000);
    arguments[15] = layer;
    const testing_support::ProcessResult refused = RunProcess(KELVANE_ARC_PATH, arguments);
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.err, "kelvane-arc: " + Board() + ": tracks on layer " + layer +
                               ", which the board program drops; nothing was added\n");
    EXPECT_EQ(ReadBytes(Board()), made_);
  }
}

// An empty versionControl or simpleSuffix means that the test does not set that environment
// variable.
struct BackupCase {
  std::string name;
  std::vector<std::string> option;
  std::vector<std::string> existing;  // backups there before, left alone but for the one replaced
  std::string expected;               // the backup made
  std::string versionControl = {};
  std::string simpleSuffix = {};
};

class IntoBoardBackup : public IntoBoard, public testing::WithParamInterface<BackupCase> {
 protected:
  // The variables are set in the test's own process for kelvane-arc to inherit, so they must be
  // removed again or later cases would run under them. TearDown runs even when an assertion has
  // ended the test early.
  void TearDown() override {
    ::unsetenv("VERSION_CONTROL");
    ::unsetenv("SIMPLE_BACKUP_SUFFIX");
  }
};

TEST_P(IntoBoardBackup, KeepsTheBoardAsItWasBesideIt) {
  const BackupCase& backup = GetParam();
  // The text "older" differs from any board, so an old backup that was overwritten shows up. Where
  // the expected backup already exists, as in SimpleReplacesItsBackup, it must hold the board
  // instead and is left out of the second check.
  for (const std::string& name : backup.existing) WriteBytes(dir_.File(name), "older");
  if (!backup.versionControl.empty()) ::setenv("VERSION_CONTROL", backup.versionControl.c_str(), 1);
  if (!backup.simpleSuffix.empty()) ::setenv("SIMPLE_BACKUP_SUFFIX", backup.simpleSuffix.c_str(), 1);
  const testing_support::ProcessResult run = RunProcess(KELVANE_ARC_PATH, ArcInto(Board(), 1000, backup.option));
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir_.File(backup.expected)), made_);
  for (const std::string& name : backup.existing) {
    if (name != backup.expected) {
      EXPECT_EQ(ReadBytes(dir_.File(name)), "older") << name;
    }
  }
  ExpectPcbRndReads(Board());
}

// Numbering goes on from the highest number and fills no gap: ~1~ and ~9~ give ~10~.
// VERSION_CONTROL decides only for a bare --backup; a control given with the option wins over it.
INSTANTIATE_TEST_SUITE_P(
    Controls, IntoBoardBackup,
    testing::Values(BackupCase{"Simple", {"--backup=simple"}, {}, "board.pcb~"},
                    BackupCase{"SimpleReplacesItsBackup", {"--backup=simple"}, {"board.pcb~"}, "board.pcb~"},
                    BackupCase{"Numbered", {"--backup=numbered"}, {}, "board.pcb.~1~"},
                    BackupCase{"NumberedGoesOnFromTheHighest",
                               {"--backup=t"},
                               {"board.pcb.~1~", "board.pcb.~9~"},
                               "board.pcb.~10~"},
                    BackupCase{"ExistingIsSimpleWithoutNumberedOnes", {"--backup"}, {}, "board.pcb~"},
                    BackupCase{"ExistingIsNumberedWithThem", {"--backup=existing"}, {"board.pcb.~2~"}, "board.pcb.~3~"},
                    BackupCase{"VersionControlForTheBareOption", {"--backup"}, {}, "board.pcb.~1~", "numbered"},
                    BackupCase{"GivenControlBeforeVersionControl", {"--backup=simple"}, {}, "board.pcb~", "numbered"},
                    BackupCase{"SimpleBackupSuffix", {"--backup=simple"}, {}, "board.pcb.bak", {}, ".bak"}),
    testing_support::CaseName());

// A private board's backup is as private as the board.
TEST_F(IntoBoard, ABackupIsNoMoreReadableThanTheBoard) {
  ASSERT_EQ(::chmod(Board().c_str(), 0600), 0);
  // Under this mask a file created with the usual 0666 would come out as 0644, readable by
  // everyone, so the test fails unless the backup takes over the board's 0600. The old mask is put
  // back before the next assertion can leave the test.
  const ::mode_t umask = ::umask(022);
  const testing_support::ProcessResult run =
      RunProcess(KELVANE_ARC_PATH, ArcInto(Board(), 1000, {"--backup=numbered"}));
  ::umask(umask);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  struct stat backup {};
  ASSERT_EQ(::stat(dir_.File("board.pcb.~1~").c_str(), &backup), 0);
  EXPECT_EQ(backup.st_mode & 0777, 0600U);
}

// The letter n begins none, never, nil and numbered, and is refused rather than matched to one of
// them. Status 2 marks a wrong command line, as against 1 for a board that is refused.
TEST_F(IntoBoard, BadBackupControlIsAUsageError) {
  const testing_support::ProcessResult run = RunProcess(KELVANE_ARC_PATH, ArcInto(Board(), 1000, {"--backup=n"}));
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.err, "kelvane-arc: --backup: 'n' is not none, off, simple, never, existing, nil, numbered or t\n");
  EXPECT_EQ(ReadBytes(Board()), made_);
}

}  // namespace
}  // namespace kelvane

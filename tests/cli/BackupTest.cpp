// kelvane-arc --into --backup: the backup made as GNU cp makes it, a fresh
// file in place of whatever had its name, numbered past any number there;
// and SIMPLE_BACKUP_SUFFIX, of which a suffix with a slash, which would put
// the backup in another folder, is ignored for the usual "~".

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/BackupStanding.hpp"
#include "support/CaseName.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ALink;
using testing_support::AnotherHardLink;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::TheLargestMachineNumber;
using testing_support::WriteBytes;

const std::string kOldBoard = "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nENDPCB\n";

// kelvane-arc adding an arc to the board, with its environment.
testing_support::ProcessResult AddArcTo(const std::string& board, const std::string& backup,
                                        const std::string& environment = "KELVANE_TEST=1") {
  return testing_support::RunProcess(
      "env", {environment, KELVANE_ARC_PATH, "--x", "1000", "--y", "1000", "--start", "0", "--end", "90", "--radius",
              "500", "--points", "2", "--width", "10", "--into", board, backup});
}

// What stands where the backup goes before the add, and what must be left
// of it: the files it leads to stay as they were.
struct StandingCase {
  const char* name;
  std::string control;
  void (*make)(const TempDir& dir);
  std::string backup;
  std::vector<std::string> untouched;  // still "theirs"
  friend void PrintTo(const StandingCase& c, std::ostream* os) { *os << c.name; }
};

void TwentyNines(const TempDir& dir) { WriteBytes(dir.File("board.pcb.~99999999999999999999~"), "theirs"); }

void AWorldReadableFileOfOurs(const TempDir& dir) {
  WriteBytes(dir.File("board.pcb~"), "theirs");
  ::chmod(dir.File("board.pcb~").c_str(), 0644);
}

class BackupStanding : public testing::TestWithParam<StandingCase> {};

// The board private: its backup is a regular file of its own, as private,
// with the old text; whatever had the name, held open here, never sees it.
TEST_P(BackupStanding, IsAFreshFileInPlaceOfWhateverWasThere) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kOldBoard);
  ASSERT_EQ(::chmod(board.c_str(), 0600), 0);
  GetParam().make(dir);
  const std::string backup = dir.File(GetParam().backup);
  const int there = ::open(backup.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat before {};
  const bool existed = ::lstat(backup.c_str(), &before) == 0;
  const testing_support::ProcessResult run = AddArcTo(board, "--backup=" + GetParam().control);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  struct stat made {};
  ASSERT_EQ(::lstat(backup.c_str(), &made), 0);
  EXPECT_TRUE(S_ISREG(made.st_mode));
  EXPECT_EQ(made.st_mode & 07777, 0600U);
  EXPECT_EQ(made.st_nlink, 1U);
  if (existed) {
    EXPECT_NE(made.st_ino, before.st_ino);
  }
  EXPECT_EQ(ReadBytes(backup), kOldBoard);
  EXPECT_NE(ReadBytes(board).find("FT\n1354 1354 1000 1500 10 1 1\n"), std::string::npos);
  for (const std::string& name : GetParam().untouched) EXPECT_EQ(ReadBytes(dir.File(name)), "theirs") << name;
  if (there >= 0) {
    char seen[16] = {};
    EXPECT_EQ(::pread(there, seen, sizeof seen, 0), 6);
    EXPECT_STREQ(seen, "theirs");
    ::close(there);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Standing, BackupStanding,
    testing::Values(StandingCase{"AnotherHardLink", "simple", AnotherHardLink, "board.pcb~", {"theirs"}},
                    StandingCase{"ALink", "simple", ALink, "board.pcb~", {"theirs"}},
                    StandingCase{"TheLargestMachineNumber",
                                 "numbered",
                                 TheLargestMachineNumber,
                                 "board.pcb.~18446744073709551616~",
                                 {"board.pcb.~18446744073709551615~", "board.pcb.~0~"}},
                    StandingCase{"TwentyNines",
                                 "existing",
                                 TwentyNines,
                                 "board.pcb.~100000000000000000000~",
                                 {"board.pcb.~99999999999999999999~"}},
                    StandingCase{"AWorldReadableFileOfOurs", "simple", AWorldReadableFileOfOurs, "board.pcb~", {}}),
    testing_support::CaseName());

struct SuffixCase {
  const char* name;
  std::string suffix;
  std::string backup;
  friend void PrintTo(const SuffixCase& c, std::ostream* os) { *os << c.name; }
};

class SimpleBackupSuffix : public testing::TestWithParam<SuffixCase> {};

TEST_P(SimpleBackupSuffix, WithASlashIsIgnored) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kOldBoard);
  std::filesystem::create_directory(dir.File("board.pcb.d"));
  const testing_support::ProcessResult run =
      AddArcTo(board, "--backup=simple", "SIMPLE_BACKUP_SUFFIX=" + GetParam().suffix);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir.File(GetParam().backup)), kOldBoard);
  EXPECT_NE(ReadBytes(board), kOldBoard);
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("board.pcb.d")));
  EXPECT_EQ(dir.EntryCount(), 3U);
}

INSTANTIATE_TEST_SUITE_P(Suffixes, SimpleBackupSuffix,
                         testing::Values(SuffixCase{"Plain", ".bak", "board.pcb.bak"},
                                         SuffixCase{"IntoAFolderBeside", ".d/copy", "board.pcb~"},
                                         SuffixCase{"Leading", "/copy", "board.pcb~"},
                                         SuffixCase{"OutOfTheFolder", "/../escaped", "board.pcb~"}),
                         testing_support::CaseName());

}  // namespace
}  // namespace kelvane

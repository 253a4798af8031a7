// kelvane-arc --into --backup=simple with SIMPLE_BACKUP_SUFFIX set: a
// suffix with a slash, which would put the backup in another folder, is
// ignored for the usual "~".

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

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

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
  const std::string old = "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nENDPCB\n";
  WriteBytes(board, old);
  std::filesystem::create_directory(dir.File("board.pcb.d"));
  const testing_support::ProcessResult run =
      testing_support::RunProcess("env", {"SIMPLE_BACKUP_SUFFIX=" + GetParam().suffix, KELVANE_ARC_PATH, "--x", "1000",
                                          "--y", "1000", "--start", "0", "--end", "90", "--radius", "500", "--points",
                                          "2", "--width", "10", "--into", board, "--backup=simple"});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir.File(GetParam().backup)), old);
  EXPECT_NE(ReadBytes(board), old);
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

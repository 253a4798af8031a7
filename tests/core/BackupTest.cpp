// Backups as GNU cp --backup makes them: named with numbers of any length,
// made fresh, whatever had the name replaced and never written into or
// followed, with the board's likeness.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/Backup.hpp"
#include "operations/WholeFile.hpp"
#include "support/BackupStanding.hpp"
#include "support/CaseName.hpp"
#include "support/FileTestSupport.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using namespace file_tests;
using testing_support::ALink;
using testing_support::AnotherHardLink;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::TheLargestMachineNumber;
using testing_support::WriteBytes;

struct NameCase {
  const char* name;
  BackupControl control;
  std::vector<std::string> there;  // beside board.pcb already
  std::string suffix;
  std::string backup;
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class BackupNaming : public testing::TestWithParam<NameCase> {};

TEST_P(BackupNaming, FollowsGnu) {
  TempDir dir;
  for (const std::string& name : GetParam().there) WriteBytes(dir.File(name), "older");
  EXPECT_EQ(BackupName(dir.File("board.pcb"), GetParam().control, GetParam().suffix), dir.File(GetParam().backup));
}

INSTANTIATE_TEST_SUITE_P(
    Names, BackupNaming,
    testing::Values(
        NameCase{"FirstNumbered", BackupControl::Numbered, {}, "~", "board.pcb.~1~"},
        NameCase{"PastTheLargestMachineNumber",
                 BackupControl::Numbered,
                 {"board.pcb.~18446744073709551615~", "board.pcb.~0~"},
                 "~",
                 "board.pcb.~18446744073709551616~"},
        NameCase{"TwentyNines",
                 BackupControl::Existing,
                 {"board.pcb.~9~", "board.pcb.~99999999999999999999~"},
                 "~",
                 "board.pcb.~100000000000000000000~"},
        NameCase{"LongerIsHigher", BackupControl::Existing, {"board.pcb.~10~", "board.pcb.~9~"}, "~", "board.pcb.~11~"},
        NameCase{"NoNumbers",
                 BackupControl::Existing,
                 {"board.pcb.~01~", "board.pcb.~~", "board.pcb.~1a~", "other.pcb.~3~", "board.pcbx.~4~"},
                 "~",
                 "board.pcb~"},
        NameCase{"Suffix", BackupControl::Simple, {}, ".bak", "board.pcb.bak"},
        NameCase{"SuffixWithASlash", BackupControl::Simple, {}, "/../elsewhere", "board.pcb~"},
        NameCase{"EmptySuffix", BackupControl::Simple, {}, "", "board.pcb~"}),
    testing_support::CaseName());

// What stands at the backup's name before the write, and what must be left
// of it: the files it links to stay as they were.
struct StandingCase {
  const char* name;
  BackupControl control;
  void (*make)(const TempDir& dir);
  std::string backup;
  std::vector<std::string> untouched;  // still "theirs"
  friend void PrintTo(const StandingCase& c, std::ostream* os) { *os << c.name; }
};

void Nothing(const TempDir&) {}

void ADanglingLink(const TempDir& dir) { std::filesystem::create_symlink("made-here", dir.File("board.pcb~")); }

class BackupMade : public testing::TestWithParam<std::tuple<StandingCase, bool>> {
 protected:
  const StandingCase& Standing() const { return std::get<0>(GetParam()); }
  bool InPlace() const { return std::get<1>(GetParam()); }
};

// The board 0640 under umask 077, replaced or (hard-linked) written in
// place: its backup is a regular file of its own with the old text and the
// board's mode, and nothing else is changed or made.
TEST_P(BackupMade, IsAFreshFileInPlaceOfWhateverWasThere) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, "old");
  ASSERT_EQ(::chmod(board.c_str(), 0640), 0);
  if (InPlace()) std::filesystem::create_hard_link(board, dir.File("link.pcb"));
  Standing().make(dir);
  const std::size_t entries = dir.EntryCount();
  struct stat there {};
  const ino_t before = ::lstat(dir.File(Standing().backup).c_str(), &there) == 0 ? there.st_ino : 0;
  const mode_t umask = ::umask(077);
  WriteWholeFile(
      board, [](const ByteSink& out) { out("new"); }, BackupChoice{Standing().control, "~"});
  ::umask(umask);
  const std::string backup = dir.File(Standing().backup);
  struct stat made {};
  ASSERT_EQ(::lstat(backup.c_str(), &made), 0);
  EXPECT_TRUE(S_ISREG(made.st_mode));
  EXPECT_EQ(made.st_mode & 07777, 0640U);
  EXPECT_EQ(made.st_nlink, 1U);
  EXPECT_NE(made.st_ino, before);
  EXPECT_EQ(ReadBytes(backup), "old");
  EXPECT_EQ(ReadBytes(board), "new");
  for (const std::string& name : Standing().untouched) EXPECT_EQ(ReadBytes(dir.File(name)), "theirs") << name;
  EXPECT_FALSE(std::filesystem::exists(dir.File("made-here")));
  EXPECT_EQ(dir.EntryCount(), entries + (before == 0 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Standing, BackupMade,
    testing::Combine(
        testing::Values(StandingCase{"Nothing", BackupControl::Simple, Nothing, "board.pcb~", {}},
                        StandingCase{
                            "AnotherHardLink", BackupControl::Simple, AnotherHardLink, "board.pcb~", {"theirs"}},
                        StandingCase{"ALink", BackupControl::Simple, ALink, "board.pcb~", {"theirs"}},
                        StandingCase{"ADanglingLink", BackupControl::Simple, ADanglingLink, "board.pcb~", {}},
                        StandingCase{"TheLargestMachineNumber",
                                     BackupControl::Numbered,
                                     TheLargestMachineNumber,
                                     "board.pcb.~18446744073709551616~",
                                     {"board.pcb.~18446744073709551615~", "board.pcb.~0~"}}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<StandingCase, bool>>& param) {
      return std::string(std::get<0>(param.param).name) + (std::get<1>(param.param) ? "InPlace" : "Replaced");
    });

// A write that fails leaves no backup, and the board as it was.
TEST(Backup, IsMadeOnlyWhenTheBoardIsReplaced) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, "old");
  const auto stopped = [](const ByteSink& out) {
    out("half");
    throw std::runtime_error("stopped");
  };
  EXPECT_THROW(WriteWholeFile(board, stopped, BackupChoice{BackupControl::Simple, "~"}), std::runtime_error);
  EXPECT_EQ(ReadBytes(board), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

struct LikenessCase {
  const char* name;
  User writer;
  User board;
  mode_t mode;
  bool hardLinked;
  User backup;
  mode_t backupMode;
  friend void PrintTo(const LikenessCase& c, std::ostream* os) { *os << c.name; }
};

constexpr User kRoot{0, 0};
constexpr User kOther{1, 100};  // in the board's group 100
constexpr User kNobodyOfUsers{kNobody, 100};

class BackupLikeness : public testing::TestWithParam<LikenessCase> {};

// Another user had made board.pcb~ beforehand, world-readable, and holds it
// open. The backup takes its place as a file of its own, with the board's
// owner and group where the writer may give them, its ACL and attributes,
// and never more readable than the board; the other user's file never sees
// the board's text.
TEST_P(BackupLikeness, AsRootIsTheBoardsAndNoMoreReadable) {
  ASSERT_EQ(::geteuid(), 0U) << "the root tests run as root";
  const std::unique_ptr<TempDir> dir = FolderTakingAttributes();
  ASSERT_NE(dir, nullptr) << "no folder here takes user.* attributes";
  ::chmod(dir->path().c_str(), 0777);
  const std::string board = dir->File("board.pcb");
  const std::string backup = dir->File("board.pcb~");
  WriteBytes(board, "the board's text");
  ASSERT_EQ(::chown(board.c_str(), GetParam().board.uid, GetParam().board.group), 0);
  ASSERT_EQ(::setxattr(board.c_str(), "user.test", "kept", 4, 0), 0);
  SetAcl({"-m", "u:nobody:r--,g::rw-", board});
  ASSERT_EQ(::chmod(board.c_str(), GetParam().mode), 0);
  if (GetParam().hardLinked) std::filesystem::create_hard_link(board, dir->File("link.pcb"));
  WriteBytes(backup, "theirs");
  ASSERT_EQ(::chown(backup.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(backup.c_str(), 0666), 0);
  const int theirs = ::open(backup.c_str(), O_RDONLY | O_CLOEXEC);
  const std::string acl = AclOf(board);
  EXPECT_EQ(AsUser(GetParam().writer,
                   [&] {
                     try {
                       WriteWholeFile(
                           board, [](const ByteSink& out) { out("new"); }, BackupChoice{BackupControl::Simple, "~"});
                     } catch (const std::exception& error) {
                       return std::string(error.what());
                     }
                     return std::string("written");
                   }),
            "written");
  const struct stat made = StatOf(backup);
  EXPECT_EQ(ReadBytes(backup), "the board's text");
  EXPECT_EQ(made.st_uid, GetParam().backup.uid);
  EXPECT_EQ(made.st_gid, GetParam().backup.group);
  EXPECT_EQ(made.st_mode & 07777, GetParam().backupMode);
  EXPECT_EQ(AttributeOf(backup, "user.test"), "kept");
  if (GetParam().backupMode == GetParam().mode) {
    EXPECT_EQ(AclOf(backup), acl);
  }
  char seen[16] = {};
  EXPECT_EQ(::pread(theirs, seen, sizeof seen, 0), 6);
  EXPECT_STREQ(seen, "theirs");
  ::close(theirs);
}

INSTANTIATE_TEST_SUITE_P(Writers, BackupLikeness,
                         testing::Values(LikenessCase{"RootReplacing", kRoot, kOther, 0640, false, kOther, 0640},
                                         LikenessCase{"RootInPlace", kRoot, kOther, 0640, true, kOther, 0640},
                                         // A user of the board's group cannot give its owner: the
                                         // board is written in place, its backup is the writer's.
                                         LikenessCase{"GroupMember", kOther, kNobodyOfUsers, 0660, false, kOther, 0660},
                                         // Nor its group, whose bits then go: the writer's own
                                         // group read no more of the board than others did.
                                         LikenessCase{
                                             "Stranger", kOther, {kNobody, kNobody}, 0646, false, kOther, 0606}),
                         testing_support::CaseName());

}  // namespace
}  // namespace kelvane

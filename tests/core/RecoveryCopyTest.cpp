// Recovery copies: their names, the refusal of every writer while one is
// there, and finishing or discarding one.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "files/FileError.hpp"
#include "files/RecoveryCopy.hpp"
#include "files/SafeFileWriter.hpp"
#include "support/CaseName.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

void WriteFile(const std::string& path, const std::string& bytes) {
  SafeFileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_ino;
}

TEST(RecoveryCopy, IsNamedAfterTheFile) {
  TempDir dir;
  EXPECT_EQ(RecoveryNameOf(dir.File("board.pcb")), dir.File("board.pcb.kelvane-recovery"));
  EXPECT_EQ(RecoveryNameOf("board.pcb"), "board.pcb.kelvane-recovery");
  // Found beside the file itself, by any link's name.
  WriteBytes(dir.File("real.pcb"), "text");
  std::filesystem::create_symlink("real.pcb", dir.File("link.pcb"));
  WriteBytes(dir.File("real.pcb.kelvane-recovery"), "new text");
  EXPECT_EQ(RecoveryCopyOf(dir.File("link.pcb")),
            std::filesystem::canonical(dir.File("real.pcb")).string() + ".kelvane-recovery");
  EXPECT_EQ(RecoveryCopyOf(dir.File("other.pcb")), std::nullopt);
}

// The longest names the folder takes have recovery copies of their own.
TEST(RecoveryCopy, OfALongNameIsCutShortAndHashed) {
  TempDir dir;
  const auto longest = static_cast<std::size_t>(::pathconf(dir.path().c_str(), _PC_NAME_MAX));
  const std::string one = RecoveryNameOf(dir.File(std::string(longest - 1, 'n') + "a"));
  const std::string other = RecoveryNameOf(dir.File(std::string(longest - 1, 'n') + "b"));
  EXPECT_NE(one, other);
  EXPECT_TRUE(one.ends_with(".kelvane-recovery")) << one;
  EXPECT_LE(std::filesystem::path(one).filename().string().size(), longest);
  EXPECT_EQ(one, RecoveryNameOf(dir.File(std::string(longest - 1, 'n') + "a")));
}

struct RecoveryCase {
  const char* name;
  bool hardLinked;  // so written in place
  bool boardGone;
  friend void PrintTo(const RecoveryCase& c, std::ostream* os) { *os << c.name; }
};

// A board that a killed write left part new, with its recovery copy.
class RecoveryCopyLeft : public testing::TestWithParam<RecoveryCase> {
 protected:
  void SetUp() override {
    WriteBytes(board_, "new text, half");
    if (GetParam().hardLinked) std::filesystem::create_hard_link(board_, dir_.File("link.pcb"));
    if (GetParam().boardGone) std::filesystem::remove(board_);
    WriteBytes(copy_, "new text, whole\n");
  }

  TempDir dir_;
  std::string board_ = dir_.File("board.pcb");
  std::string copy_ = RecoveryNameOf(board_);
};

// No writer takes a file with a recovery copy: its text is waiting there.
TEST_P(RecoveryCopyLeft, RefusesEveryWriter) {
  try {
    WriteFile(board_, "other text");
    ADD_FAILURE() << "written";
  } catch (const RecoveryPending& refusal) {
    EXPECT_EQ(refusal.copy(), copy_);
    EXPECT_EQ(refusal.path(), board_);
    EXPECT_STREQ(
        refusal.what(),
        (board_ + ": a write to it stopped before its end, or is under way; its whole text is in " + copy_).c_str());
  }
  EXPECT_EQ(ReadBytes(board_), GetParam().boardGone ? "" : "new text, half");
  EXPECT_EQ(ReadBytes(copy_), "new text, whole\n");
}

TEST_P(RecoveryCopyLeft, FinishedPutsItsTextIntoTheFile) {
  const ino_t inode = InodeOf(board_);
  ASSERT_EQ(RecoveryCopyOf(board_), copy_);
  FinishRecovery(board_);
  EXPECT_EQ(ReadBytes(board_), "new text, whole\n");
  EXPECT_FALSE(std::filesystem::exists(copy_));
  EXPECT_EQ(RecoveryCopyOf(board_), std::nullopt);
  if (GetParam().hardLinked) {
    EXPECT_EQ(InodeOf(board_), inode);
    EXPECT_EQ(ReadBytes(dir_.File("link.pcb")), "new text, whole\n");
  }
  WriteFile(board_, "written again");
  EXPECT_EQ(ReadBytes(board_), "written again");
}

TEST_P(RecoveryCopyLeft, DiscardedLeavesTheFileAsItIs) {
  DiscardRecovery(board_);
  EXPECT_EQ(ReadBytes(board_), GetParam().boardGone ? "" : "new text, half");
  EXPECT_FALSE(std::filesystem::exists(copy_));
  DiscardRecovery(board_);
  EXPECT_THROW(FinishRecovery(board_), FileError);
}

INSTANTIATE_TEST_SUITE_P(Boards, RecoveryCopyLeft,
                         testing::Values(RecoveryCase{"WrittenInPlace", true, false},
                                         RecoveryCase{"Replaced", false, false}, RecoveryCase{"Gone", false, true}),
                         testing_support::CaseName());

// A file of another user's, where a recovery copy would be, is none: no
// one can plant a text for a board's owner to put into the board.
TEST(RecoveryCopy, AsRootOfAnotherUserIsNone) {
  ASSERT_EQ(::geteuid(), 0U) << "the root tests run as root";
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, "old");
  WriteBytes(RecoveryNameOf(board), "planted");
  ASSERT_EQ(::chown(RecoveryNameOf(board).c_str(), 65534, 65534), 0);
  EXPECT_EQ(RecoveryCopyOf(board), std::nullopt);
  WriteFile(board, "new");
  EXPECT_EQ(ReadBytes(board), "new");
}

// A board written in place needs the recovery copy's name: a folder there
// is not taken for a copy, and the refusal says what stands in the way.
TEST(RecoveryCopy, NameTakenByAFolderIsToldAndTheBoardKept) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, "old");
  std::filesystem::create_hard_link(board, dir.File("link.pcb"));
  std::filesystem::create_directory(RecoveryNameOf(board));
  EXPECT_EQ(RecoveryCopyOf(board), std::nullopt);
  try {
    WriteFile(board, "new");
    ADD_FAILURE() << "written past the folder";
  } catch (const FileRefusal& refusal) {
    EXPECT_EQ(std::string(refusal.what()),
              board + ": " + RecoveryNameOf(board) +
                  " stands where its recovery copy goes and is none; nothing was written: move it away");
  }
  EXPECT_EQ(ReadBytes(board), "old");
  EXPECT_EQ(dir.EntryCount(), 3U);
}

// A copy into the file that fails once it has begun (here at the file size
// limit) leaves the file part new: the recovery copy stays, and the error
// names it.
TEST(RecoveryCopy, StaysWhenTheCopyIntoTheFileFails) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, "old");
  std::filesystem::create_hard_link(board, dir.File("link.pcb"));
  const std::string text(1 << 16, 'n');
  std::optional<std::string> message;
  {
    SafeFileWriter file(board);
    file.Write(text);
    testing_support::FileSizeLimit limit(4096);
    try {
      file.Commit();
    } catch (const FileError& error) {
      message = error.what();
    }
  }
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, board + ": File too large; its whole new text is kept in " + RecoveryNameOf(board));
  EXPECT_TRUE(ReadBytes(RecoveryNameOf(board)) == text);
  FinishRecovery(board);
  EXPECT_TRUE(ReadBytes(dir.File("link.pcb")) == text);
  EXPECT_EQ(dir.EntryCount(), 2U);
}

}  // namespace
}  // namespace kelvane

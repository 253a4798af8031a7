// kelvane-arc --into as it reaches the board: only a regular file is a
// board; another program's lock is waited for and the wait told; a board,
// or a file for -o, that a write killed half way left part new is refused
// until --recover says what becomes of the whole text kept beside it.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "files/RecoveryCopy.hpp"
#include "support/CaseName.hpp"
#include "support/InterruptedWrite.hpp"
#include "support/LockHolder.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::ProcessResult;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

using Arguments = std::vector<std::string>;

const Arguments kArc{"--x", "1000",     "--y", "1000",     "--start", "0",       "--end",
                     "90",  "--radius", "500", "--points", "2",       "--width", "10"};

const std::string kBoard = "PCB FILE 4\nFT\n1 2 3 4 5 6 1\nENDPCB\n";

// kArc's records, as they go into kBoard.
const std::string kArcRecords =
    "FT\n1000 1500 1000 1500 10 1 1\nFT\n1354 1354 1000 1500 10 1 1\nFT\n1500 1000 1354 1354 10 1 1\n";

std::string WithArc(const std::string& board, const std::string& lineEnd = "\n") {
  std::string records = kArcRecords;
  if (lineEnd != "\n") {
    for (std::size_t at = records.find('\n'); at != std::string::npos; at = records.find('\n', at + 2)) {
      records.replace(at, 1, lineEnd);
    }
  }
  return board.substr(0, board.rfind("ENDPCB")) + records + board.substr(board.rfind("ENDPCB"));
}

ProcessResult AddArc(const std::string& board, const Arguments& more = {},
                     const testing_support::ProcessOptions& options = {}) {
  Arguments arguments = kArc;
  arguments.insert(arguments.end(), {"--into", board});
  arguments.insert(arguments.end(), more.begin(), more.end());
  return testing_support::RunProcess(KELVANE_ARC_PATH, arguments, options);
}

// A Unix socket bound at `path`, there as long as it lives.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() { ::close(fd_); }
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

struct NotABoardCase {
  const char* name;
  std::string (*make)(const TempDir& dir);  // makes it, and says its name
  friend void PrintTo(const NotABoardCase& c, std::ostream* os) { *os << c.name; }
};

std::string ADevice(const TempDir&) { return "/dev/null"; }

std::string AFifo(const TempDir& dir) {
  ::mkfifo(dir.File("fifo.pcb").c_str(), 0600);
  return dir.File("fifo.pcb");
}

std::string AFolder(const TempDir& dir) {
  std::filesystem::create_directory(dir.File("folder.pcb"));
  return dir.File("folder.pcb");
}

class IntoNotABoard : public testing::TestWithParam<NotABoardCase> {};

// Anything but a regular file, links followed, is refused before it is
// opened: a FIFO without a writer is not waited on.
TEST_P(IntoNotABoard, IsRefusedAsNotABoardFile) {
  TempDir dir;
  const std::string named = GetParam().make(dir);
  const std::size_t entries = dir.EntryCount();
  const ProcessResult result = AddArc(named);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: " + named + ": not a board file\n");
  EXPECT_EQ(dir.EntryCount(), entries);
}

INSTANTIATE_TEST_SUITE_P(Things, IntoNotABoard,
                         testing::Values(NotABoardCase{"ADevice", ADevice}, NotABoardCase{"AFifo", AFifo},
                                         NotABoardCase{"AFolder", AFolder}),
                         testing_support::CaseName());

// A socket refused the open with "No such device or address", and a link
// to one is refused the same.
TEST(IntoAStream, ASocketOrALinkToOneIsRefused) {
  TempDir dir;
  const BoundSocket socket(dir.File("board.pcb"));
  ASSERT_TRUE(socket.bound());
  std::filesystem::create_symlink("board.pcb", dir.File("link.pcb"));
  for (const std::string& named : {dir.File("board.pcb"), dir.File("link.pcb")}) {
    const ProcessResult result = AddArc(named);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "kelvane-arc: " + named + ": not a board file\n");
  }
}

// Standard input a pipe that holds a board's text: a stream, not a board.
TEST(IntoAStream, StandardInputThroughAPipeIsRefused) {
  std::string command = "printf 'PCB FILE 4\\nENDPCB\\n' | '" KELVANE_ARC_PATH "'";
  for (const std::string& argument : kArc) command += " '" + argument + "'";
  const ProcessResult result = testing_support::RunProcess("sh", {"-c", command + " --into /dev/stdin"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: /dev/stdin: not a board file\n");
}

// Standard input redirected from a board: it is that file, and takes the add.
TEST(IntoAStream, StandardInputRedirectedFromABoardIsThatBoard) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kBoard);
  testing_support::ProcessOptions options;
  options.standardInput = board;
  const ProcessResult result = AddArc("/dev/stdin", {}, options);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(ReadBytes(board), WithArc(kBoard));
}

struct WaitCase {
  const char* name;
  std::string wait;
  std::string told;  // BOARD standing for the board's path
  friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class IntoALockedBoard : public testing::TestWithParam<WaitCase> {};

// Held by another program throughout: the wait is told after a moment and
// given up at its limit, the board as it was and nothing left beside it.
TEST_P(IntoALockedBoard, GivesUpAtTheWaitsLimit) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kBoard);
  const testing_support::LockHolder other(board);
  const ProcessResult result = AddArc(board, {"--wait", GetParam().wait});
  EXPECT_EQ(result.exitStatus, 1);
  std::string told = GetParam().told;
  for (std::size_t at = told.find("BOARD"); at != std::string::npos; at = told.find("BOARD", at + board.size())) {
    told.replace(at, 5, board);
  }
  EXPECT_EQ(result.err, told);
  EXPECT_EQ(ReadBytes(board), kBoard);
  EXPECT_EQ(dir.EntryCount(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Waits, IntoALockedBoard,
                         testing::Values(WaitCase{"NotAtAll", "0", "kelvane-arc: BOARD: another program holds it\n"},
                                         WaitCase{
                                             "TwoSeconds", "2",
                                             "kelvane-arc: waiting for another program to finish with BOARD\n"
                                             "kelvane-arc: BOARD: another program still holds it after 2 seconds\n"}),
                         testing_support::CaseName());

// The other program lets go while kelvane-arc waits: the add goes on.
TEST(IntoALockedBoard, GoesOnOnceTheOtherProgramLetsGo) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kBoard);
  testing_support::LockHolder other(board);
  std::future<ProcessResult> run = std::async(std::launch::async, [&] { return AddArc(board); });
  // Long enough for the wait to be told; the add waits however long this takes.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(ReadBytes(board), kBoard);
  other.LetGo();
  const ProcessResult result = run.get();
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "kelvane-arc: waiting for another program to finish with " + board + "\n");
  EXPECT_EQ(ReadBytes(board), WithArc(kBoard));
}

// What a killed run left beside the board is told, and left where it is:
// another program may be writing it without the lock.
TEST(IntoABoard, TellsOfTemporaryFilesLeftBesideIt) {
  TempDir dir;
  const std::string board = dir.File("board.pcb");
  WriteBytes(board, kBoard);
  const std::string left = dir.File(".board.pcb.kelvane-AbC123");
  WriteBytes(left, "PCB FILE 4\nFT\n");
  WriteBytes(dir.File(".board.pcb.kelvane-seven77"), "");
  const ProcessResult result = AddArc(board);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "warning: " + left +
                            " is a temporary file of the board, most likely left by a run that was killed; it may be "
                            "removed\n");
  EXPECT_EQ(ReadBytes(board), WithArc(kBoard));
  EXPECT_EQ(ReadBytes(left), "PCB FILE 4\nFT\n");
}

// A hard-linked board, so written in place, whose write of `newer` was
// killed as the text went into it.
class IntoAnInterruptedBoard : public testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(board_, older_);
    std::filesystem::create_hard_link(board_, dir_.File("link.pcb"));
    ASSERT_TRUE(file_tests::KillWriteMidCopy(board_, newer_)) << "no kill came while the board was copied into";
    left_ = ReadBytes(board_);
  }

  TempDir dir_;
  std::string board_ = dir_.File("board.pcb");
  std::string copy_ = RecoveryNameOf(board_);
  const std::string older_ = file_tests::BoardOfSameSizedTracks('1', 1 << 16);
  const std::string newer_ = file_tests::BoardOfSameSizedTracks('2', 1 << 16);
  std::string left_;  // part new
};

TEST_F(IntoAnInterruptedBoard, IsRefusedNamingTheBoardTheCopyAndTheOption) {
  const ProcessResult result = AddArc(board_);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: " + board_ +
                            ": a write to it stopped before its end, or is under way; its whole text is in " + copy_ +
                            "; --recover finish puts that text into the board, --recover discard keeps the board "
                            "as it is\n");
  EXPECT_TRUE(ReadBytes(board_) == left_);
  EXPECT_TRUE(ReadBytes(copy_) == newer_);
}

// Moved or deleted since: the copy is named, and kept.
TEST_F(IntoAnInterruptedBoard, GoneIsRefusedNamingTheCopyLeft) {
  std::filesystem::remove(board_);
  const ProcessResult result = AddArc(board_);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: " + board_ + ": is not there, but the whole text of the last write to it is in " +
                            copy_ + ": move that back to keep it; nothing was changed\n");
  EXPECT_FALSE(std::filesystem::exists(board_));
  EXPECT_TRUE(ReadBytes(copy_) == newer_);
}

TEST_F(IntoAnInterruptedBoard, FinishedBecomesTheNewBoardThenTakesTheAdd) {
  const ProcessResult result = AddArc(board_, {"--recover", "finish"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_TRUE(ReadBytes(board_) == WithArc(newer_, "\r\n"));
  EXPECT_TRUE(ReadBytes(dir_.File("link.pcb")) == WithArc(newer_, "\r\n"));
  EXPECT_FALSE(std::filesystem::exists(copy_));
}

TEST_F(IntoAnInterruptedBoard, DiscardedKeepsTheBoardAsItIsThenTakesTheAdd) {
  const ProcessResult result = AddArc(board_, {"--recover", "discard"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_TRUE(ReadBytes(board_) == WithArc(left_, "\r\n"));
  EXPECT_FALSE(std::filesystem::exists(copy_));
}

// Either choice keeps the one whole text: a copy that does not read as a
// board is not put in place, nor is the copy let go while the board itself
// does not read.
TEST_F(IntoAnInterruptedBoard, FinishedOnlyWhereTheCopyReadsAsABoard) {
  WriteBytes(copy_, "garbage\n");
  const ProcessResult result = AddArc(board_, {"--recover", "finish"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: " + board_ + ": its recovery copy " + copy_ +
                            " does not read as a board (line 1: no opening line \"PCB FILE 4\" or \"PCB FILE 5\"); "
                            "nothing was changed\n");
  EXPECT_TRUE(ReadBytes(board_) == left_);
  EXPECT_EQ(ReadBytes(copy_), "garbage\n");
}

TEST_F(IntoAnInterruptedBoard, DiscardedOnlyWhereTheBoardReads) {
  const std::string cutShort = "PCB FILE 4\nFT\n1 2 3 4 5 6 1\n";
  WriteBytes(board_, cutShort);
  const ProcessResult result = AddArc(board_, {"--recover", "discard"});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.err.find(board_ + ": does not read as a board (line "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(") and its whole text is only in " + copy_ +
                            ": --recover finish puts it back; nothing was discarded\n"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(ReadBytes(board_), cutShort);
  EXPECT_TRUE(ReadBytes(copy_) == newer_);
}

ProcessResult WriteArc(const std::string& file, const Arguments& more = {}) {
  Arguments arguments = kArc;
  arguments.insert(arguments.end(), {"-o", file});
  arguments.insert(arguments.end(), more.begin(), more.end());
  return testing_support::RunProcess(KELVANE_ARC_PATH, arguments);
}

// The same file as the output of -o: refused, saying what either choice does.
TEST_F(IntoAnInterruptedBoard, AsOutputIsRefusedNamingTheFileTheCopyAndTheOption) {
  const ProcessResult result = WriteArc(board_);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: " + board_ +
                            ": a write to it stopped before its end, or is under way; its whole text is in " + copy_ +
                            "; --recover finish puts that text into the file, --recover discard removes that copy; "
                            "either way the new text then replaces the file\n");
  EXPECT_TRUE(ReadBytes(board_) == left_);
  EXPECT_TRUE(ReadBytes(copy_) == newer_);
}

class AnInterruptedOutput : public IntoAnInterruptedBoard, public testing::WithParamInterface<const char*> {};

// Either way the arc's text replaces it, through every hard link, and the
// copy is gone.
TEST_P(AnInterruptedOutput, TakesTheNewTextOnceRecovered) {
  const ProcessResult result = WriteArc(board_, {"--recover", GetParam()});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  const std::string arc = WithArc("PCB FILE 4\r\nENDPCB\r\n", "\r\n");
  EXPECT_EQ(ReadBytes(board_), arc);
  EXPECT_EQ(ReadBytes(dir_.File("link.pcb")), arc);
  EXPECT_FALSE(std::filesystem::exists(copy_));
}

INSTANTIATE_TEST_SUITE_P(Choices, AnInterruptedOutput, testing::Values("finish", "discard"));

// As a coil's report: refused before the board is touched, saying which
// copy to remove.
TEST_F(IntoAnInterruptedBoard, AsAReportIsRefusedBeforeTheBoardIsTouched) {
  const std::string other = dir_.File("other.pcb");
  WriteBytes(other, kBoard);
  const ProcessResult result = testing_support::RunProcess(
      KELVANE_ARC_PATH,
      {"coil",    "--x", "1000",     "--y", "1000",    "--start", "0",      "--radius", "100",      "--turns", "2",
       "--pitch", "20",  "--points", "4",   "--width", "10",      "--into", other,      "--report", board_});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "kelvane-arc: --report: " + board_ +
                            ": a write to it stopped before its end, or is under way; its whole text is in " + copy_ +
                            "; remove " + copy_ + " for the report to be written\n");
  EXPECT_EQ(ReadBytes(other), kBoard);
  EXPECT_TRUE(ReadBytes(board_) == left_);
}

}  // namespace
}  // namespace kelvane

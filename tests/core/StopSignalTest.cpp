// Writers stopped by a signal at any point: each writes in a child process
// of its own, as a program does, its stop handlers installed. Afterwards the
// board holds its old text or its new text, never a mix, and nothing is left
// beside it; only SIGKILL, which no handler sees, can leave a board written
// in place part new, and then its recovery copy holds the new text whole.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "files/RecoveryCopy.hpp"
#include "files/SafeFileWriter.hpp"
#include "support/FileTestSupport.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using file_tests::Child;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

constexpr std::size_t kChunk = 1 << 16;

// A text whose every 64 KiB differ, so that any mix of two shows.
std::string Text(char letter, std::size_t size) {
  std::string text(size, letter);
  for (std::size_t at = 0; at < size; at += kChunk) text.replace(at, 8, std::to_string(1000000 + at / kChunk));
  return text.replace(0, 4, std::string(4, letter));
}

std::set<std::string> NamesIn(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.insert(entry.path().filename());
  return names;
}

void Write(const std::string& path, const std::string& text) {
  SafeFileWriter file(path);
  for (std::size_t at = 0; at < text.size(); at += kChunk) file.Write(std::string_view(text).substr(at, kChunk));
  file.Commit();
}

// A board, hard-linked or not, and the old and new text of one write to it.
class StoppedWrite : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { Restore(); }

  bool InPlace() const { return GetParam(); }
  std::string Board() const { return dir_.File("board.pcb"); }
  std::string Recovery() const { return RecoveryNameOf(Board()); }
  std::set<std::string> Clean() const {
    return InPlace() ? std::set<std::string>{"board.pcb", "link.pcb"} : std::set<std::string>{"board.pcb"};
  }

  void Restore() {
    std::filesystem::remove(Board());
    std::filesystem::remove(dir_.File("link.pcb"));
    WriteBytes(Board(), old_);
    if (InPlace()) std::filesystem::create_hard_link(Board(), dir_.File("link.pcb"));
  }

  // How long a whole write takes, done once, cleanly.
  std::chrono::microseconds TimeOfAWrite() {
    const auto start = std::chrono::steady_clock::now();
    Child child([this] { Write(Board(), new_); });
    EXPECT_EQ(child.End(), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(ReadBytes(Board()) == new_);
    EXPECT_EQ(NamesIn(dir_), Clean()) << "a clean write leaves nothing beside the board";
    Restore();
    return std::chrono::duration_cast<std::chrono::microseconds>(took);
  }

  // After SIGKILL: a board part new has its recovery copy, whole; finished,
  // the board is new. Says whether there was a recovery copy.
  bool RecoverAfterKill() {
    const std::string board = ReadBytes(Board());
    const bool recovering = std::filesystem::exists(Recovery());
    if (recovering || (board != old_ && board != new_)) {
      EXPECT_TRUE(ReadBytes(Recovery()) == new_) << "the recovery copy holds the new text whole";
      FinishRecovery(Board());
      EXPECT_TRUE(ReadBytes(Board()) == new_);
    }
    for (const std::string& name : NamesIn(dir_)) {
      if (!Clean().contains(name)) std::filesystem::remove(dir_.File(name));  // the killed writer's temporary file
    }
    return recovering;
  }

  TempDir dir_;
  const std::string old_ = Text('o', 1 << 20);
  const std::string new_ = Text('n', 2 << 20);
};

// Stopped at random points from before its first byte to after its commit.
TEST_P(StoppedWrite, AtRandomPointsLeavesTheOldTextOrTheNew) {
  const std::chrono::microseconds whole = TimeOfAWrite();
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<std::int64_t> delay(0, whole.count() * 5 / 4);
  for (const int signal : {SIGTERM, SIGHUP, SIGKILL}) {
    for (int run = 0; run < 8; ++run) {
      SCOPED_TRACE(std::string(strsignal(signal)) + ", run " + std::to_string(run));
      const std::chrono::microseconds wait(delay(random));
      Child child([this] { Write(Board(), new_); });
      std::this_thread::sleep_for(wait);
      child.Signal(signal);
      child.End();
      const std::string board = ReadBytes(Board());
      if (signal == SIGKILL) {
        RecoverAfterKill();
      } else {
        EXPECT_TRUE(board == old_ || board == new_) << "after " << wait.count() << " µs";
        EXPECT_EQ(NamesIn(dir_), Clean()) << "after " << wait.count() << " µs";
      }
      Restore();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, StoppedWrite, testing::Bool(), [](const testing::TestParamInfo<bool>& inPlace) {
  return inPlace.param ? "InPlace" : "Replaced";
});

// Waits until the board's first byte is new: its copy has begun. Gives up
// after a long while only so that a broken writer fails instead of hanging.
bool CopyBegun(const std::string& board) {
  const int fd = ::open(board.c_str(), O_RDONLY | O_CLOEXEC);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  char first = 0;
  while ((::pread(fd, &first, 1, 0) != 1 || first != 'n') && std::chrono::steady_clock::now() < end) {
    std::this_thread::yield();
  }
  ::close(fd);
  return first == 'n';
}

class StoppedCopy : public StoppedWrite {
 protected:
  // From the copy's first byte to the writer's end, in a clean write.
  std::chrono::microseconds TimeOfACopy() {
    Child child([this] { Write(Board(), new_); });
    EXPECT_TRUE(CopyBegun(Board()));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(child.End(), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    Restore();
    return std::chrono::duration_cast<std::chrono::microseconds>(took);
  }
};

// A signal that comes while the new text goes into the board, at once or
// at a random point after, waits until all of it is there; then it ends
// the writer. SIGKILL is sent again until one comes while the copy is under
// way: on a busy machine the copy of a few milliseconds may end first.
TEST_P(StoppedCopy, WaitsForTheBoardToBeWhole) {
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<std::int64_t> delay(0, TimeOfACopy().count());
  int recovering = 0;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGKILL}) {
    const int runs = signal == SIGKILL ? 50 : 3;
    for (int run = 0; run < runs && !(signal == SIGKILL && run >= 3 && recovering > 0); ++run) {
      const std::chrono::microseconds wait(run == 0 ? 0 : delay(random));
      SCOPED_TRACE(std::string(strsignal(signal)) + " " + std::to_string(wait.count()) + " µs into the copy");
      Child child([this] { Write(Board(), new_); });
      ASSERT_TRUE(CopyBegun(Board()));
      std::this_thread::sleep_for(wait);
      child.Signal(signal);
      const int end = child.End();
      if (signal == SIGKILL) {
        recovering += RecoverAfterKill() ? 1 : 0;
      } else {
        EXPECT_TRUE(end == signal || end == 0) << end;
        EXPECT_TRUE(ReadBytes(Board()) == new_);
        EXPECT_TRUE(ReadBytes(dir_.File("link.pcb")) == new_);
        EXPECT_EQ(NamesIn(dir_), Clean());
      }
      Restore();
    }
  }
  EXPECT_GT(recovering, 0) << "no SIGKILL came while the board was copied into";
}

INSTANTIATE_TEST_SUITE_P(Boards, StoppedCopy, testing::Values(true),
                         [](const testing::TestParamInfo<bool>&) { return "InPlace"; });

// The i-th of many boards, its name appended piece by piece: GCC 12 warns
// falsely of overlapping copies in a literal plus a string.
std::string NumberedBoard(const TempDir& dir, int i) {
  return dir.File(std::string("b").append(std::to_string(i)).append(".pcb"));
}

// Many writers at once, on threads of one process, all stopped by one
// signal: every temporary file goes.
TEST(StopSignal, RemovesTheTemporaryFilesOfManyWritersAtOnce) {
  TempDir dir;
  constexpr int kThreads = 4;
  constexpr int kWritersEach = 10;
  for (int i = 0; i < kThreads * kWritersEach; ++i) WriteBytes(NumberedBoard(dir, i), "old");
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  Child child([&] {
    std::vector<std::unique_ptr<SafeFileWriter>> writers(kThreads * kWritersEach);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (int i = t * kWritersEach; i < (t + 1) * kWritersEach; ++i) {
          writers[static_cast<std::size_t>(i)] = std::make_unique<SafeFileWriter>(NumberedBoard(dir, i));
          writers[static_cast<std::size_t>(i)]->Write("half of the new text");
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    if (::write(ends[1], "w", 1) != 1) ::_exit(1);
    ::pause();
  });
  char written = 0;
  ASSERT_EQ(::read(ends[0], &written, 1), 1);
  ::close(ends[0]);
  ::close(ends[1]);
  EXPECT_EQ(dir.EntryCount(), 2U * kThreads * kWritersEach);
  child.Signal(SIGTERM);
  EXPECT_EQ(child.End(), SIGTERM);
  EXPECT_EQ(dir.EntryCount(), static_cast<std::size_t>(kThreads * kWritersEach));
  EXPECT_EQ(ReadBytes(NumberedBoard(dir, 0)), "old");
}

}  // namespace
}  // namespace kelvane

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "files/FileError.hpp"
#include "files/SafeFileWriter.hpp"
#include "support/CaseName.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/FileTestSupport.hpp"
#include "support/RunProcess.hpp"
#include "support/TempDir.hpp"

namespace kelvane {
namespace {

using testing_support::FileSizeLimit;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
using namespace file_tests;

void WriteFile(const std::string& path, const std::string& bytes) {
  SafeFileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

// The error of writing, or none.
std::optional<FileError> ErrorOfWriting(const std::string& path, const std::string& bytes) {
  try {
    WriteFile(path, bytes);
  } catch (const FileError& error) {
    return error;
  }
  return std::nullopt;
}

int ErrorCodeOfWriting(const std::string& path, const std::string& bytes) {
  const std::optional<FileError> error = ErrorOfWriting(path, bytes);
  return error ? error->code() : 0;
}

std::string MessageOfWriting(const std::string& path) {
  const std::optional<FileError> error = ErrorOfWriting(path, "new");
  return error ? error->what() : "written";
}

TEST(SafeFileWriter, CreatesAndReplaces) {
  TempDir dir;
  WriteFile(dir.File("a.pcb"), "first");
  WriteFile(dir.File("a.pcb"), "second\r\n");
  EXPECT_EQ(ReadBytes(dir.File("a.pcb")), "second\r\n");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

struct ModeCase {
  const char* name;
  mode_t umask;
  std::optional<mode_t> existing;
  mode_t expected;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class SafeFileWriterMode : public testing::TestWithParam<ModeCase> {};

// A new file gets what the umask leaves of 0666; a replaced one keeps its
// mode, special bits included.
TEST_P(SafeFileWriterMode, FollowsTheUmaskOrKeepsTheMode) {
  TempDir dir;
  const std::string path = dir.File("a.pcb");
  if (GetParam().existing) {
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), *GetParam().existing), 0);
  }
  const mode_t saved = ::umask(GetParam().umask);
  WriteFile(path, "new");
  ::umask(saved);
  EXPECT_EQ(StatOf(path).st_mode & 07777, GetParam().expected);
  EXPECT_EQ(ReadBytes(path), "new");
}

INSTANTIATE_TEST_SUITE_P(Modes, SafeFileWriterMode,
                         testing::Values(ModeCase{"NewUnderUmask002", 002, std::nullopt, 0664},
                                         ModeCase{"NewUnderUmask077", 077, std::nullopt, 0600},
                                         ModeCase{"Kept0640", 022, 0640, 0640},
                                         ModeCase{"KeptSetUserId", 022, 04755, 04755},
                                         ModeCase{"KeptSetGroupId", 022, 02755, 02755},
                                         ModeCase{"KeptSticky", 022, 01644, 01644}),
                         testing_support::CaseName());

TEST(SafeFileWriter, AsRootKeepsTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  TempDir dir;
  const std::string path = dir.File("a.pcb");
  WriteBytes(path, "old");
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  WriteFile(path, "new");
  EXPECT_EQ(StatOf(path).st_uid, kNobody);
  EXPECT_EQ(StatOf(path).st_gid, kNobody);
  EXPECT_EQ(ReadBytes(path), "new");
}

// Writable by its owner alone: the write bits are there, not for this user.
TEST(SafeFileWriter, RefusesAFileTheUserMayNotWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0777);
  const std::string path = dir.File("a.pcb");
  WriteBytes(path, "old");
  ::chmod(path.c_str(), 0644);
  EXPECT_EQ(AsOrdinaryUser([&] { return MessageOfWriting(path); }), path + ": Permission denied");
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

class SafeFileWriterWriteProtected : public testing::TestWithParam<mode_t> {};

// No write bit at all is refused for every user, root included, before
// anything is written.
TEST_P(SafeFileWriterWriteProtected, IsRefusedWithTheName) {
  TempDir dir;
  const std::string path = dir.File("a.pcb");
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), GetParam()), 0);
  try {
    SafeFileWriter file(path);
    ADD_FAILURE() << "opened";
  } catch (const FileRefusal& refusal) {
    EXPECT_STREQ(refusal.what(), (path + ": write-protected").c_str());
    EXPECT_EQ(refusal.path(), path);
  }
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(StatOf(path).st_mode & 07777, GetParam());
  EXPECT_EQ(dir.EntryCount(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Modes, SafeFileWriterWriteProtected, testing::Values(0444, 0400, 0555, 04555, 0),
                         [](const testing::TestParamInfo<mode_t>& mode) {
                           char name[16];
                           std::snprintf(name, sizeof name, "Mode%04o", static_cast<unsigned>(mode.param));
                           return std::string(name);
                         });

TEST(SafeFileWriter, NamesTheFolderThatTakesNoNewFile) {
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  if (::geteuid() != 0) ::chmod(dir.path().c_str(), 0555);
  const std::string path = dir.File("a.pcb");
  EXPECT_EQ(AsOrdinaryUser([&] { return MessageOfWriting(path); }),
            "cannot create a file in '" + dir.path().string() + "': Permission denied");
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(dir.EntryCount(), 0U);
}

TEST(SafeFileWriter, WritesThroughASymbolicLink) {
  TempDir dir;
  WriteBytes(dir.File("real.pcb"), "old");
  std::filesystem::create_symlink(dir.File("real.pcb"), dir.File("link.pcb"));
  WriteFile(dir.File("link.pcb"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.pcb")));
  EXPECT_EQ(ReadBytes(dir.File("real.pcb")), "new");
}

// A link to a file yet to be made is written through as a live one is: the
// file is made, relative to the link, and every link stays.
TEST(SafeFileWriter, WritesThroughADanglingLink) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("sub"));
  std::filesystem::create_symlink("real.pcb", dir.File("sub/first"));
  std::filesystem::create_symlink("sub/first", dir.File("second"));
  WriteFile(dir.File("second"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("second")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("sub/first")));
  EXPECT_EQ(ReadBytes(dir.File("sub/real.pcb")), "new");
  EXPECT_EQ(dir.EntryCount(), 2U);
}

TEST(SafeFileWriter, LinksInALoopAreRefused) {
  TempDir dir;
  std::filesystem::create_symlink("b", dir.File("a"));
  std::filesystem::create_symlink("a", dir.File("b"));
  EXPECT_EQ(ErrorCodeOfWriting(dir.File("a"), "x"), ELOOP);
  EXPECT_EQ(dir.EntryCount(), 2U);
}

TEST(SafeFileWriter, UncommittedWriterLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  WriteBytes(dir.File("a.pcb"), "old");
  {
    SafeFileWriter file(dir.File("a.pcb"));
    file.Write("half of the new text");
  }
  EXPECT_EQ(ReadBytes(dir.File("a.pcb")), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

TEST(SafeFileWriter, FailedWriteLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  WriteBytes(dir.File("a.pcb"), "old");
  {
    FileSizeLimit limit(4);
    EXPECT_EQ(ErrorCodeOfWriting(dir.File("a.pcb"), "more than four bytes"), EFBIG);
  }
  EXPECT_EQ(ReadBytes(dir.File("a.pcb")), "old");
  EXPECT_EQ(dir.EntryCount(), 1U);
}

TEST(SafeFileWriter, BadTargetsReportTheSystemsErrorCode) {
  TempDir dir;
  WriteBytes(dir.File("plain"), "x");
  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_EQ(ErrorCodeOfWriting(dir.File("plain") + "/a.pcb", "x"), ENOTDIR);
  EXPECT_EQ(ErrorCodeOfWriting(dir.File("missing") + "/a.pcb", "x"), ENOENT);
  EXPECT_EQ(ErrorCodeOfWriting(dir.File("folder"), "x"), EISDIR);
  EXPECT_EQ(ErrorCodeOfWriting(dir.File(std::string(300, 'n')), "x"), ENAMETOOLONG);
  // A final "/" asks for a folder, as the shell's ">" takes it.
  EXPECT_EQ(ErrorCodeOfWriting(dir.File("missing/"), "x"), EISDIR);
  EXPECT_EQ(ErrorCodeOfWriting(dir.File("plain/"), "x"), ENOTDIR);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
  EXPECT_EQ(ReadBytes(dir.File("plain")), "x");
  EXPECT_EQ(dir.EntryCount(), 2U);
}

// The temporary file's and the recovery copy's names are cut to fit, so
// the longest name the folder takes can be written, replaced and written
// in place.
TEST(SafeFileWriter, TheLongestNameTheFolderTakes) {
  TempDir dir;
  const long longest = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 16);
  const std::string path = dir.File(std::string(static_cast<std::size_t>(longest), 'n'));
  WriteFile(path, "first");
  WriteFile(path, "second");
  EXPECT_EQ(ReadBytes(path), "second");
  EXPECT_EQ(dir.EntryCount(), 1U);
  std::filesystem::create_hard_link(path, dir.File("link"));
  WriteFile(path, "third");
  EXPECT_EQ(ReadBytes(dir.File("link")), "third");
  EXPECT_EQ(dir.EntryCount(), 2U);
}

// The open temporary file, found among this process's descriptors.
std::optional<int> TemporaryDescriptor(const std::string& folder) {
  DIR* descriptors = ::opendir("/proc/self/fd");
  std::optional<int> found;
  while (dirent* entry = ::readdir(descriptors)) {
    char target[4096];
    const std::string link = std::string("/proc/self/fd/") + entry->d_name;
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    if (length > 0 && std::string(target, static_cast<std::size_t>(length)).starts_with(folder + "/.")) {
      found = std::stoi(entry->d_name);
    }
  }
  ::closedir(descriptors);
  return found;
}

struct TemporaryNameCase {
  const char* name;
  std::size_t targetLength;
  std::size_t keptOfTheName;  // bytes of the target's name in the temporary file's
  friend void PrintTo(const TemporaryNameCase& c, std::ostream* os) { *os << c.name; }
};

class SafeFileWriterTemporary : public testing::TestWithParam<TemporaryNameCase> {};

// The temporary file says whose it is, in a name that fits the folder;
// before its first byte it is private and closed on exec.
TEST_P(SafeFileWriterTemporary, IsNamedAfterTheTargetPrivateAndClosedOnExec) {
  TempDir dir;
  const std::string target(GetParam().targetLength, 'n');
  SafeFileWriter file(dir.File(target));
  const std::optional<int> fd = TemporaryDescriptor(dir.path().string());
  ASSERT_TRUE(fd.has_value());
  EXPECT_NE(::fcntl(*fd, F_GETFD) & FD_CLOEXEC, 0);
  struct stat info {};
  ASSERT_EQ(::fstat(*fd, &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600U);
  const std::string name = std::filesystem::directory_iterator(dir.path())->path().filename().string();
  EXPECT_EQ(name.substr(0, name.size() - 6), "." + target.substr(0, GetParam().keptOfTheName) + ".kelvane-");
}

INSTANTIATE_TEST_SUITE_P(Names, SafeFileWriterTemporary,
                         testing::Values(TemporaryNameCase{"Short", 5, 5}, TemporaryNameCase{"Long", 200, 200},
                                         TemporaryNameCase{"Longest", 255, 255 - 16}),
                         testing_support::CaseName());

TEST(SafeFileWriter, DevNullSwallowsTheTextAndStays) {
  WriteFile("/dev/null", "text");
  EXPECT_TRUE(S_ISCHR(StatOf("/dev/null").st_mode));
}

TEST(SafeFileWriter, FullDeviceSaysSo) {
  const std::optional<FileError> error = ErrorOfWriting("/dev/full", "text");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code(), ENOSPC);
  EXPECT_STREQ(error->what(), "/dev/full: No space left on device");
  EXPECT_TRUE(S_ISCHR(StatOf("/dev/full").st_mode));
}

std::future<std::string> ReadInBackground(const std::string& fifo) {
  return std::async(std::launch::async, [fifo] { return ReadBytes(fifo); });
}

class SafeFileWriterFifo : public testing::TestWithParam<bool> {};

// A FIFO, named directly or through a link, is written where it is: its
// reader gets every byte and the FIFO stays.
TEST_P(SafeFileWriterFifo, ReaderGetsEveryByte) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir.File("fifo"), dir.File("link"));
  std::future<std::string> read = ReadInBackground(dir.File("fifo"));
  WriteFile(dir.File(GetParam() ? "link" : "fifo"), "PCB FILE 4\r\nENDPCB\r\n");
  EXPECT_EQ(read.get(), "PCB FILE 4\r\nENDPCB\r\n");
  EXPECT_TRUE(S_ISFIFO(StatOf(dir.File("fifo")).st_mode));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link")));
  EXPECT_EQ(dir.EntryCount(), 2U);
}

INSTANTIATE_TEST_SUITE_P(Named, SafeFileWriterFifo, testing::Bool(), [](const testing::TestParamInfo<bool>& link) {
  return link.param ? "ThroughALink" : "Directly";
});

extern "C" void IgnoreAlarm(int) {}

// A timer signal that does not restart system calls, firing every 200 µs
// while it is alive.
class InterruptingTimer {
 public:
  InterruptingTimer() {
    struct sigaction action {};
    action.sa_handler = IgnoreAlarm;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &saved_);
    const itimerval every{{0, 200}, {0, 200}};
    ::setitimer(ITIMER_REAL, &every, nullptr);
  }
  ~InterruptingTimer() {
    const itimerval off{};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    ::sigaction(SIGALRM, &saved_, nullptr);
  }
  InterruptingTimer(const InterruptingTimer&) = delete;
  InterruptingTimer& operator=(const InterruptingTimer&) = delete;

 private:
  struct sigaction saved_ {};
};

// Into a full pipe, writes come back short or interrupted, and so may the
// wait for the reader; every byte must still arrive once, in order.
TEST(SafeFileWriter, ShortAndInterruptedWritesLoseNothing) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  std::string bytes(4 << 20, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 4093) % 26);
  std::future<std::string> read = std::async(std::launch::async, [&dir] {
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, nullptr);  // the writer is to take every alarm
    const int fd = ::open(dir.File("fifo").c_str(), O_RDONLY);
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
      got.append(buffer, static_cast<std::size_t>(n));
      if (got.size() % (256 << 10) < sizeof buffer) ::usleep(2000);  // let the pipe fill now and then
    }
    ::close(fd);
    return got;
  });
  {
    InterruptingTimer timer;
    EXPECT_NO_THROW(WriteFile(dir.File("fifo"), bytes));
  }
  // Should the write have failed, a writer's open lets the reader finish.
  ::close(::open(dir.File("fifo").c_str(), O_WRONLY | O_NONBLOCK));
  EXPECT_TRUE(read.get() == bytes);
}

// A reader that opens the FIFO only after a signal has cut the writer's wait
// for it short: the writer waits again and the reader gets every byte. The
// kernel names the call a waiting thread is in, so each step waits for the
// writer to be in its open.
volatile std::sig_atomic_t signalsTaken = 0;
extern "C" void TakeSignal(int) { signalsTaken = signalsTaken + 1; }

bool WaitingToOpen(pid_t thread) {
  const std::string call = ReadBytes("/proc/self/task/" + std::to_string(thread) + "/syscall");
  return call.starts_with(std::to_string(SYS_openat) + " ");
}

// Gives up after a long while only so that a broken writer fails the test
// instead of hanging it.
bool WaitFor(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 100000; ++tries) {
    if (condition()) return true;
    ::usleep(200);
  }
  return false;
}

TEST(SafeFileWriter, FifoOpenedLateWhileASignalInterruptsTheWait) {
  if (ReadBytes("/proc/self/syscall").empty()) GTEST_SKIP() << "the kernel does not say which call a thread is in";
  TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct sigaction taking {};
  taking.sa_handler = TakeSignal;  // without SA_RESTART: the open returns EINTR
  sigemptyset(&taking.sa_mask);
  struct sigaction saved {};
  ::sigaction(SIGUSR1, &taking, &saved);
  signalsTaken = 0;
  const pid_t writer = ::gettid();
  const pthread_t writerThread = ::pthread_self();
  std::future<std::string> read = std::async(std::launch::async, [&] {
    const bool interrupted = WaitFor([&] { return WaitingToOpen(writer); }) &&
                             ::pthread_kill(writerThread, SIGUSR1) == 0 &&
                             WaitFor([&] { return signalsTaken == 1 && WaitingToOpen(writer); });
    if (!interrupted) {
      ::close(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
      return std::string("the writer was never seen waiting");
    }
    return ReadBytes(fifo);
  });
  EXPECT_NO_THROW(WriteFile(fifo, "PCB FILE 4\r\nENDPCB\r\n"));
  EXPECT_EQ(read.get(), "PCB FILE 4\r\nENDPCB\r\n");
  EXPECT_EQ(signalsTaken, 1);
  ::sigaction(SIGUSR1, &saved, nullptr);
}

std::optional<FileRefusal> RefusalOfOpening(const std::string& path, AbsentReader absentReader) {
  try {
    SafeFileWriter file(path, absentReader);
  } catch (const FileRefusal& refusal) {
    return refusal;
  }
  return std::nullopt;
}

// A window must not freeze on a FIFO that no program reads.
TEST(SafeFileWriter, FifoWithoutReaderIsRefusedWhenNotToWait) {
  TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::optional<FileRefusal> refusal = RefusalOfOpening(fifo, AbsentReader::Refuse);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_STREQ(refusal->what(), ("no program is reading " + fifo).c_str());
  EXPECT_EQ(refusal->code(), ENXIO);
  EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
  EXPECT_EQ(dir.EntryCount(), 1U);
}

// With a reader there, the writer that does not wait to open waits like any
// other while the pipe is full: far more than a pipe holds arrives whole.
TEST(SafeFileWriter, FifoWithAReaderIsWrittenWhenNotToWait) {
  TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(::fcntl(reader, F_SETFL, 0), 0);
  const std::string bytes(4 << 20, 'x');
  SafeFileWriter file(fifo, AbsentReader::Refuse);
  std::future<std::string> read = std::async(std::launch::async, [reader] {
    std::string got;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    ::close(reader);
    return got;
  });
  EXPECT_NO_THROW(file.Write(bytes));
  EXPECT_NO_THROW(file.Commit());
  EXPECT_TRUE(read.get() == bytes);
}

struct StreamCase {
  const char* name;
  const char* folder;  // the descriptor's name is its number in here
  int flags;
  std::string written;
  friend void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }
};

class SafeFileWriterStream : public testing::TestWithParam<StreamCase> {};

// A descriptor the process has open is written where it stands, through
// itself: after what it holds, at its end when it appends, and it stays
// open on the same file.
TEST_P(SafeFileWriterStream, IsWrittenAtItsOffset) {
  TempDir dir;
  const std::string path = dir.File("out.pcb");
  WriteBytes(path, "old\n");
  const ino_t inode = StatOf(path).st_ino;
  const int fd = ::open(path.c_str(), GetParam().flags | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "header\n", 7), 7);
  WriteFile(GetParam().folder + std::to_string(fd), "PCB FILE 4\r\nENDPCB\r\n");
  EXPECT_EQ(::write(fd, "after\n", 6), 6);
  ::close(fd);
  EXPECT_EQ(ReadBytes(path), GetParam().written);
  EXPECT_EQ(StatOf(path).st_ino, inode);
  EXPECT_EQ(dir.EntryCount(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Streams, SafeFileWriterStream,
                         testing::Values(StreamCase{"DevFd", "/dev/fd/", O_WRONLY | O_TRUNC,
                                                    "header\nPCB FILE 4\r\nENDPCB\r\nafter\n"},
                                         StreamCase{"ProcSelfFd", "/proc/self/fd/", O_WRONLY | O_TRUNC,
                                                    "header\nPCB FILE 4\r\nENDPCB\r\nafter\n"},
                                         StreamCase{"Appending", "/dev/fd/", O_WRONLY | O_APPEND,
                                                    "old\nheader\nPCB FILE 4\r\nENDPCB\r\nafter\n"}),
                         testing_support::CaseName());

TEST(SafeFileWriter, AHardLinkedFileIsWrittenInPlace) {
  TempDir dir;
  const std::string path = dir.File("a.pcb");
  WriteBytes(path, "the old text, longer than the new");
  std::filesystem::create_hard_link(path, dir.File("b.pcb"));
  const ino_t inode = StatOf(path).st_ino;
  WriteFile(path, "new");
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(ReadBytes(dir.File("b.pcb")), "new");
  EXPECT_EQ(StatOf(path).st_ino, inode);
  EXPECT_EQ(StatOf(path).st_nlink, 2U);
  EXPECT_EQ(dir.EntryCount(), 2U);
}

// The file written in place is touched only once every byte is made.
TEST(SafeFileWriter, AFailureWhileMakingLeavesAFileWrittenInPlace) {
  TempDir dir;
  const std::string path = dir.File("a.pcb");
  WriteBytes(path, "old");
  std::filesystem::create_hard_link(path, dir.File("b.pcb"));
  {
    SafeFileWriter file(path);
    file.Write("half of the new text");
    EXPECT_EQ(ReadBytes(path), "old");
  }
  EXPECT_EQ(ReadBytes(path), "old");
  {
    FileSizeLimit limit(4);
    EXPECT_EQ(ErrorCodeOfWriting(path, "more than four bytes"), EFBIG);
  }
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(dir.EntryCount(), 2U);
}

// A file in a folder whose files take user.* attributes and ACLs.
class SafeFileWriterAttributes : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = FolderTakingAttributes();
    if (!dir_) GTEST_SKIP() << "no folder here takes user.* attributes";
    path_ = dir_->File("a.pcb");
    WriteBytes(path_, "old");
  }

  std::unique_ptr<TempDir> dir_;
  std::string path_;
};

// The new file is given the old one's attributes before it takes its place.
TEST_F(SafeFileWriterAttributes, AreKeptWithTheAcl) {
  ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
  ASSERT_EQ(::setxattr(path_.c_str(), "user.test", "kept", 4, 0), 0);
  SetAcl({"-m", "u:nobody:rw-,g:users:r--", path_});
  const std::string acl = AclOf(path_);
  ASSERT_NE(acl.find("user:nobody:rw-"), std::string::npos) << acl;
  const ino_t inode = StatOf(path_).st_ino;
  WriteFile(path_, "new");
  EXPECT_EQ(ReadBytes(path_), "new");
  EXPECT_NE(StatOf(path_).st_ino, inode) << "not replaced by a new file";
  EXPECT_EQ(AttributeOf(path_, "user.test"), "kept");
  EXPECT_EQ(AclOf(path_), acl);
  EXPECT_EQ(StatOf(path_).st_mode & 07777, 0660U);  // the ACL's mask stands as the group's bits
  EXPECT_EQ(dir_->EntryCount(), 1U);
}

// A new file in a folder with a default ACL would inherit it; the file it
// replaces had none, and gets none.
TEST_F(SafeFileWriterAttributes, TakeNoAclFromTheFolder) {
  ASSERT_EQ(::chmod(path_.c_str(), 0644), 0);
  const std::string acl = AclOf(path_);
  SetAcl({"-d", "-m", "u:nobody:rwx", dir_->path().string()});
  WriteFile(path_, "new");
  EXPECT_EQ(ReadBytes(path_), "new");
  EXPECT_EQ(AclOf(path_), acl);
  EXPECT_EQ(AttributeOf(path_, "system.posix_acl_access"), "none");
  EXPECT_EQ(StatOf(path_).st_mode & 07777, 0644U);
}

// Made private, a new file then takes just what one made at once would:
// the mode that the folder's default ACL leaves, and the ACL.
TEST_F(SafeFileWriterAttributes, ANewFileTakesTheFoldersDefaultAcl) {
  SetAcl({"-d", "-m", "u:nobody:rwx,g::r-x,o::r--,m::rwx", dir_->path().string()});
  const std::string made = dir_->File("made.pcb");
  ::close(::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666));
  const std::string written = dir_->File("written.pcb");
  WriteFile(written, "new");
  EXPECT_EQ(StatOf(written).st_mode, StatOf(made).st_mode);
  EXPECT_EQ(AclOf(written), AclOf(made));
  EXPECT_NE(AclOf(written).find("user:nobody:rwx"), std::string::npos) << AclOf(written);
}

constexpr uid_t kOtherUser = 1;
constexpr gid_t kSharedGroup = 100;

struct OwnerCase {
  const char* name;
  mode_t mode;
  std::string reason;  // of the refusal; none when written
  friend void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }
};

class SafeFileWriterOtherOwner : public testing::TestWithParam<OwnerCase> {};

// nobody's file, which another user may write through their shared group:
// that user cannot give a new file nobody as its owner, so the file is
// written in place, or refused where writing in place would lose a bit.
TEST_P(SafeFileWriterOtherOwner, AsRootKeepsTheOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0777);
  const std::string path = dir.File("a.pcb");
  WriteBytes(path, "old");
  ASSERT_EQ(::chown(path.c_str(), kNobody, kSharedGroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), GetParam().mode), 0);
  const ino_t inode = StatOf(path).st_ino;
  const std::string message = AsUser({kOtherUser, kSharedGroup}, [&] { return MessageOfWriting(path); });
  const bool refused = !GetParam().reason.empty();
  EXPECT_EQ(message, refused ? path + ": " + GetParam().reason : "written");
  EXPECT_EQ(ReadBytes(path), refused ? "old" : "new");
  const struct stat info = StatOf(path);
  EXPECT_EQ(info.st_ino, inode);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kSharedGroup);
  EXPECT_EQ(info.st_mode & 07777, GetParam().mode);
  EXPECT_EQ(dir.EntryCount(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, SafeFileWriterOtherOwner,
    testing::Values(OwnerCase{"GroupWritable", 0664, ""},
                    OwnerCase{"SetUserId", 04775,
                              "a new file cannot be given its owner and group, and writing it in place would "
                              "clear its set-user-ID or set-group-ID bit"},
                    OwnerCase{"SetGroupId", 02775,
                              "a new file cannot be given its owner and group, and writing it in place would "
                              "clear its set-user-ID or set-group-ID bit"}),
    testing_support::CaseName());

}  // namespace
}  // namespace kelvane

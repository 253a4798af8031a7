// The order of the calls that make a write durable: the temporary file is
// flushed to disk before it is renamed over the target, and a file written
// in place has its whole new text on disk beside it, in its recovery copy,
// before its first byte is touched. The calls are interposed here, so each
// is seen on its way to the C library.

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "files/RecoveryCopy.hpp"
#include "files/SafeFileWriter.hpp"
#include "support/CaseName.hpp"
#include "support/FileTestSupport.hpp"
#include "support/TempDir.hpp"

namespace {

bool recording = false;
std::vector<std::string> calls;

std::string PathOf(int fd) {
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : "?";
}

// Bytes written in a row to one file are one call here.
void Record(const std::string& call) {
  if (recording && (calls.empty() || calls.back() != call || !call.starts_with("write "))) calls.push_back(call);
}

// A stop signal that comes just as a call returns, where a test asks for one.
std::string_view stopAfter;
int stopSignal = 0;

void StopIfAsked(std::string_view call) {
  if (call == stopAfter) ::raise(stopSignal);
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  Record("fsync " + PathOf(fd));
  return Real<int (*)(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  Record(std::string("rename ") + from + " " + to);
  const int renamed = Real<int (*)(const char*, const char*)>("rename")(from, to);
  StopIfAsked("rename");
  return renamed;
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
  Record(std::string("renameat2 ") + from + " " + to);
  return Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                  flags);
}

extern "C" int unlink(const char* path) noexcept {
  Record(std::string("unlink ") + path);
  return Real<int (*)(const char*)>("unlink")(path);
}

extern "C" ssize_t write(int fd, const void* bytes, std::size_t size) {
  Record("write " + PathOf(fd));
  return Real<ssize_t (*)(int, const void*, std::size_t)>("write")(fd, bytes, size);
}

// The mode a file is created with, as the call asks for it.
extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    std::va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, unsigned));
    va_end(arguments);
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode));
    Record(std::string("create ") + path + " " + octal);
  }
  const int fd = Real<int (*)(const char*, int, ...)>("open")(path, flags, mode);
  if ((flags & O_CREAT) != 0) StopIfAsked("create");
  return fd;
}

namespace kelvane {
namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// The calls seen while "new" is written to the target and committed.
std::vector<std::string> CallsOfWriting(const std::string& target, const BackupChoice& backup = {}) {
  calls.clear();
  recording = true;
  {
    SafeFileWriter file(target);
    file.KeepBackup(backup);
    file.Write("new");
    file.Commit();
  }
  recording = false;
  return calls;
}

std::vector<std::string> Only(const std::vector<std::string>& seen, const std::vector<std::string>& kinds) {
  std::vector<std::string> kept;
  for (const std::string& call : seen) {
    for (const std::string& kind : kinds) {
      if (call.starts_with(kind + " ")) kept.push_back(call);
    }
  }
  return kept;
}

TEST(WriteOrder, TheTemporaryFileIsOnDiskBeforeItIsRenamed) {
  TempDir dir;
  const std::string target = dir.File("arc.pcb");
  WriteBytes(target, "old");
  const std::vector<std::string> seen = Only(CallsOfWriting(target), {"fsync", "rename"});
  ASSERT_EQ(seen.size(), 2U);
  const std::string temporary = seen[0].substr(std::string("fsync ").size());
  EXPECT_TRUE(temporary.starts_with(dir.path().string() + "/.")) << seen[0];
  EXPECT_EQ(seen[1], "rename " + temporary + " " + target);
  EXPECT_EQ(ReadBytes(target), "new");
}

// A file with other hard links takes the new bytes into itself, and nothing
// is renamed over it. Its recovery copy and the copy's folder are on disk
// before the file is first written; the copy goes once the file is on disk.
TEST(WriteOrder, AFileWrittenInPlaceHasItsTextOnDiskBesideItFirst) {
  TempDir dir;
  const std::string target = dir.File("arc.pcb");
  WriteBytes(target, "old");
  std::filesystem::create_hard_link(target, dir.File("link.pcb"));
  const std::vector<std::string> seen = CallsOfWriting(target);
  ASSERT_FALSE(seen.empty());
  const std::string temporary = seen[0].substr(std::string("create ").size(), seen[0].size() - 12);
  const std::string recovery = RecoveryNameOf(target);
  const std::string folder = dir.path().string();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"create " + temporary + " 0600", "write " + temporary, "fsync " + temporary,
                                      "renameat2 " + temporary + " " + recovery, "fsync " + folder, "write " + target,
                                      "fsync " + target, "unlink " + recovery, "fsync " + folder}));
  EXPECT_EQ(ReadBytes(dir.File("link.pcb")), "new");
  EXPECT_EQ(dir.EntryCount(), 2U);
}

struct CreationCase {
  const char* name;
  bool existing;
  bool hardLinked;
  BackupControl backup;
  friend void PrintTo(const CreationCase& c, std::ostream* os) { *os << c.name; }
};

class WriteOrderCreation : public testing::TestWithParam<CreationCase> {};

// Every file made on the way is private from its first moment: no other
// user can open it before its mode is set, even while it holds a copy of a
// private board.
TEST_P(WriteOrderCreation, EveryFileIsCreatedPrivate) {
  TempDir dir;
  const std::string target = dir.File("arc.pcb");
  if (GetParam().existing) WriteBytes(target, "old");
  if (GetParam().hardLinked) std::filesystem::create_hard_link(target, dir.File("link.pcb"));
  const std::vector<std::string> created = Only(CallsOfWriting(target, {GetParam().backup, "~"}), {"create"});
  ASSERT_FALSE(created.empty());
  for (const std::string& call : created) EXPECT_TRUE(call.ends_with(" 0600")) << call;
  EXPECT_EQ(ReadBytes(target), "new");
}

INSTANTIATE_TEST_SUITE_P(Writes, WriteOrderCreation,
                         testing::Values(CreationCase{"NewFile", false, false, BackupControl::None},
                                         CreationCase{"Replaced", true, false, BackupControl::None},
                                         CreationCase{"InPlace", true, true, BackupControl::None},
                                         CreationCase{"InPlaceWithABackup", true, true, BackupControl::Simple}),
                         testing_support::CaseName());

struct StopCase {
  const char* name;
  const char* call;
  int signal;
  std::string left;  // the target's text
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class WriteOrderStop : public testing::TestWithParam<StopCase> {};

// A stop signal the very moment the temporary file is made, or renamed
// over the target, leaves the target whole and no temporary file: no
// signal falls between making a name and registering it, or between
// renaming it and letting it go.
TEST_P(WriteOrderStop, RightAfterACallLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string target = dir.File("arc.pcb");
  WriteBytes(target, "old");
  file_tests::Child child([&] {
    stopAfter = GetParam().call;
    stopSignal = GetParam().signal;
    SafeFileWriter file(target);
    file.Write("new");
    file.Commit();
  });
  EXPECT_EQ(child.End(), GetParam().signal);
  EXPECT_EQ(ReadBytes(target), GetParam().left);
  EXPECT_EQ(dir.EntryCount(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Stops, WriteOrderStop,
                         testing::Values(StopCase{"TermAfterCreating", "create", SIGTERM, "old"},
                                         StopCase{"IntAfterCreating", "create", SIGINT, "old"},
                                         StopCase{"HupAfterCreating", "create", SIGHUP, "old"},
                                         StopCase{"TermAfterRenaming", "rename", SIGTERM, "new"}),
                         testing_support::CaseName());

}  // namespace
}  // namespace kelvane

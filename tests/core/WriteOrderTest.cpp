// The order of the calls that make a replacement durable: the temporary file
// is flushed to disk before it is renamed over the target. fsync and rename
// are interposed here, so each call is seen on its way to the C library.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/SafeFileWriter.hpp"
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

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  if (recording) calls.push_back("fsync " + PathOf(fd));
  return Real<int (*)(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  if (recording) calls.push_back(std::string("rename ") + from + " " + to);
  return Real<int (*)(const char*, const char*)>("rename")(from, to);
}

namespace kelvane {
namespace {

// The calls seen while "new" is written to the target and committed.
std::vector<std::string> CallsOfWriting(const std::string& target) {
  calls.clear();
  recording = true;
  {
    SafeFileWriter file(target);
    file.Write("new");
    file.Commit();
  }
  recording = false;
  return calls;
}

TEST(WriteOrder, TheTemporaryFileIsOnDiskBeforeItIsRenamed) {
  testing_support::TempDir dir;
  const std::string target = dir.File("arc.pcb");
  testing_support::WriteBytes(target, "old");
  const std::vector<std::string> seen = CallsOfWriting(target);
  ASSERT_EQ(seen.size(), 2U);
  const std::string temporary = seen[0].substr(std::string("fsync ").size());
  EXPECT_TRUE(temporary.starts_with(dir.path().string() + "/.")) << seen[0];
  EXPECT_EQ(seen[1], "rename " + temporary + " " + target);
  EXPECT_EQ(testing_support::ReadBytes(target), "new");
}

// A file with other hard links takes the new bytes into itself: it is
// flushed to disk, and nothing is renamed over it.
TEST(WriteOrder, AFileWrittenInPlaceIsOnDiskAndNeverRenamedOver) {
  testing_support::TempDir dir;
  const std::string target = dir.File("arc.pcb");
  testing_support::WriteBytes(target, "old");
  std::filesystem::create_hard_link(target, dir.File("link.pcb"));
  EXPECT_EQ(CallsOfWriting(target), std::vector<std::string>{"fsync " + target});
  EXPECT_EQ(testing_support::ReadBytes(dir.File("link.pcb")), "new");
}

}  // namespace
}  // namespace kelvane

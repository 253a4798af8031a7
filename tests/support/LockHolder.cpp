#include "support/LockHolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace kelvane::testing_support {

namespace {

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::abort();
}

// Only calls that are safe in the child of a threaded program.
[[noreturn]] void HoldLock(const std::string& path, int ready, int release) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
  const char said = locked ? 'l' : 'f';
  // A parent that cannot hear the answer sees the pipe close instead.
  if (::write(ready, &said, 1) != 1) ::_exit(1);
  char ignored = 0;
  while (::read(release, &ignored, 1) < 0 && errno == EINTR) {
  }
  ::_exit(0);
}

}  // namespace

LockHolder::LockHolder(const std::string& path) {
  int ready[2];
  int release[2];
  if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(release, O_CLOEXEC) != 0) Fail("pipe");
  pid_ = ::fork();
  if (pid_ < 0) Fail("fork");
  if (pid_ == 0) {
    ::close(release[1]);
    HoldLock(path, ready[1], release[0]);
  }
  ::close(ready[1]);
  ::close(release[0]);
  release_ = release[1];
  char said = 0;
  const bool locked = ::read(ready[0], &said, 1) == 1 && said == 'l';
  ::close(ready[0]);
  if (!locked) Fail(("lock of " + path).c_str());
}

LockHolder::~LockHolder() { LetGo(); }

void LockHolder::LetGo() {
  if (pid_ < 0) return;
  ::close(release_);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

}  // namespace kelvane::testing_support

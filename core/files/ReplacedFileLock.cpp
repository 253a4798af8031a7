#include "files/ReplacedFileLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/Descriptor.hpp"
#include "files/FileError.hpp"

namespace kelvane {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A device or a FIFO might never end, and it could not be replaced whole;
// O_NONBLOCK keeps the open of a FIFO without a writer from waiting.
Descriptor OpenRegular(const std::string& path, struct stat& info) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) throw FileError(errno, path);
  if (::fstat(fd.get(), &info) != 0) throw FileError(errno, path);
  if (!S_ISREG(info.st_mode)) throw NotARegularFile(path);
  return fd;
}

std::string HeldMessage(const std::string& path, std::chrono::milliseconds waited) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(waited).count();
  if (seconds == 0) return path + ": another program holds it";
  return path + ": another program still holds it after " + std::to_string(seconds) +
         (seconds == 1 ? " second" : " seconds");
}

// Without a way to wait of its own, the lock is waited for in the kernel.
void LockFile(const Descriptor& fd, const std::string& path, const LockWait& wait,
              std::chrono::steady_clock::time_point firstTry) {
  const int how = wait ? LOCK_EX | LOCK_NB : LOCK_EX;
  while (::flock(fd.get(), how) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) throw FileError(errno, path);
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - firstTry);
    if (!wait(waited)) throw LockHeld(path, waited);
  }
}

}  // namespace

ReplacedFileLock::ReplacedFileLock(const std::string& path, const LockWait& wait) : path_(path) {
  const auto firstTry = std::chrono::steady_clock::now();
  for (;;) {
    struct stat opened {};
    Descriptor fd = OpenRegular(path, opened);
    LockFile(fd, path, wait, firstTry);
    struct stat named {};
    // Replaced while we waited, the path names another file now: that one is locked instead.
    if (::stat(path.c_str(), &named) == 0 && SameFile(opened, named)) {
      fd_ = fd.Release();
      return;
    }
  }
}

ReplacedFileLock::~ReplacedFileLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t ReplacedFileLock::Size() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) throw FileError(errno, path_);
  return static_cast<std::size_t>(info.st_size);
}

std::size_t ReplacedFileLock::ReadAt(std::size_t offset, std::span<char> into) const {
  std::size_t size = 0;
  while (size < into.size()) {
    const ssize_t got = ::pread(fd_, into.data() + size, into.size() - size, static_cast<off_t>(offset + size));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(errno, path_);
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  return size;
}

// Read straight into a string of the file's size, grown only should the file
// grow meanwhile: a board of 50 MB takes 50 MB, not twice that.
std::string ReplacedFileLock::ReadAll() const {
  std::string bytes(Size() + 1, '\0');
  std::size_t size = 0;
  for (;;) {
    if (size == bytes.size()) bytes.resize(bytes.size() * 2);
    const std::size_t got = ReadAt(size, std::span(bytes).subspan(size));
    size += got;
    if (size < bytes.size()) break;
  }
  bytes.resize(size);
  return bytes;
}

LockHeld::LockHeld(const std::string& path, std::chrono::milliseconds waited)
    : FileError(EWOULDBLOCK, path, HeldMessage(path, waited)) {}

}  // namespace kelvane

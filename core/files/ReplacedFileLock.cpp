#include "files/ReplacedFileLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/FileError.hpp"

namespace kelvane {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A device or a FIFO might never end, and it could not be replaced whole;
// O_NONBLOCK keeps the open of a FIFO without a writer from waiting.
int OpenRegular(const std::string& path, struct stat& info) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw FileError(errno, path);
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    throw FileError(error, path);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw NotARegularFile(path);
  }
  return fd;
}

int LockFile(int fd, const std::string& path) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      const int error = errno;
      ::close(fd);
      throw FileError(error, path);
    }
  }
  return fd;
}

}  // namespace

ReplacedFileLock::ReplacedFileLock(const std::string& path) : path_(path) {
  for (;;) {
    struct stat opened {};
    fd_ = LockFile(OpenRegular(path, opened), path);
    struct stat named {};
    if (::stat(path.c_str(), &named) == 0 && SameFile(opened, named)) return;
    // Replaced while we waited: the path names another file now.
    ::close(fd_);
    fd_ = -1;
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

}  // namespace kelvane

#include "core/AtomicFileWriter.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "core/FileError.hpp"

namespace kelvane {

namespace {

// Saving through a symbolic link replaces the file it points to, not the link.
std::string ResolveLink(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

unsigned ModeForNewFile() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666U & ~static_cast<unsigned>(mask);
}

// The target's permissions if it exists; a directory in its place is an error
// found before anything is written.
unsigned TargetMode(const std::string& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) {
    if (errno == ENOENT) return ModeForNewFile();
    throw FileError(errno, target);
  }
  if (S_ISDIR(info.st_mode)) throw FileError(EISDIR, target);
  return static_cast<unsigned>(info.st_mode) & 07777U;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& targetPath)
    : target_(ResolveLink(targetPath)), mode_(TargetMode(target_)) {
  if (FileNameOf(target_).empty()) throw FileError(EISDIR, target_);
  std::string pattern = DirectoryOf(target_) + "/." + FileNameOf(target_) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) throw FileError(errno, target_);
  temporary_ = name.data();
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Write(std::string_view bytes) { WriteAll(fd_, bytes.data(), bytes.size(), target_); }

void AtomicFileWriter::Commit() {
  if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0 || ::fsync(fd_) != 0) throw FileError(errno, target_);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw FileError(errno, target_);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) throw FileError(errno, target_);
  temporary_.clear();
}

void AtomicFileWriter::Discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace kelvane

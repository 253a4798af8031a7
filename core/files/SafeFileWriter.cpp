#include "files/SafeFileWriter.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

#include "files/FileError.hpp"
#include "files/TemporaryFileCleanup.hpp"

namespace kelvane {

namespace {

// A short name of fixed length, so that any name the file system takes for
// the target can be saved beside it.
constexpr std::string_view kTemporaryPrefix = ".kelvane-";
constexpr std::size_t kRandomLetters = 6;
constexpr int kMostNameTries = 100;

std::string RandomLetters() {
  static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char noise[kRandomLetters] = {};
  if (::getrandom(noise, sizeof noise, 0) != static_cast<ssize_t>(sizeof noise)) throw FileError(errno, "getrandom");
  std::string letters;
  for (unsigned char byte : noise) letters += kAlphabet[byte % kAlphabet.size()];
  return letters;
}

}  // namespace

SafeFileWriter::SafeFileWriter(const std::string& path, AbsentReader absentReader)
    : requested_(path), target_(LocateTarget(path)) {
  if (target_.kind == TargetKind::OpenStream) OpenStream();
  else if (target_.kind == TargetKind::InPlace) OpenInPlace(absentReader);
  else CreateTemporary();
}

SafeFileWriter::~SafeFileWriter() { Discard(); }

// A copy of the descriptor, which shares the stream's offset: closing it on
// Commit leaves the stream open for the rest of the program.
void SafeFileWriter::OpenStream() {
  fd_ = ::fcntl(target_.descriptor, F_DUPFD_CLOEXEC, 0);
  if (fd_ < 0) throw FileError(errno, requested_);
}

// Opening a FIFO waits for its reader, and a signal may cut the wait short.
// A writer that may not wait opens without waiting, where no reader means
// ENXIO, then writes as any writer does, waiting while the pipe is full.
void SafeFileWriter::OpenInPlace(AbsentReader absentReader) {
  const bool withoutWaiting = absentReader == AbsentReader::Refuse && S_ISFIFO(target_.existing.st_mode);
  do {
    fd_ = ::open(target_.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (withoutWaiting ? O_NONBLOCK : 0));
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0 && withoutWaiting && errno == ENXIO) throw FileRefusal::NoReader(requested_);
  if (fd_ < 0) throw FileError(errno, requested_);
  if (withoutWaiting && ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    throw FileError(error, requested_);
  }
}

void SafeFileWriter::CreateTemporary() {
  const std::string folder = FolderOf(target_.path);
  // A new file is created with 0666 for the umask to narrow; a replacement
  // starts private and takes the old file's mode on Commit.
  const mode_t mode = target_.kind == TargetKind::NewFile ? 0666 : 0600;
  int error = EEXIST;
  for (int tries = 0; tries < kMostNameTries && error == EEXIST; ++tries) {
    std::string name = folder + "/" + std::string(kTemporaryPrefix) + RandomLetters();
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd_ >= 0) {
      temporary_ = std::move(name);
      cleanup_ = std::make_unique<TemporaryFileCleanup>(temporary_);
      return;
    }
    error = errno;
  }
  throw FileError::CannotCreateIn(error, folder);
}

void SafeFileWriter::Write(std::string_view bytes) { WriteAll(fd_, bytes.data(), bytes.size(), requested_); }

// Owner first: changing it clears the set-user-ID and set-group-ID bits,
// which the mode then puts back.
void SafeFileWriter::KeepOwnerAndMode() {
  const struct stat& old = target_.existing;
  if (::fchown(fd_, old.st_uid, old.st_gid) != 0 && errno != EPERM) throw FileError(errno, requested_);
  if (::fchmod(fd_, old.st_mode & 07777) != 0) throw FileError(errno, requested_);
}

void SafeFileWriter::Commit() {
  if (target_.kind == TargetKind::RegularFile) KeepOwnerAndMode();
  if (!temporary_.empty() && ::fsync(fd_) != 0) throw FileError(errno, requested_);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw FileError(errno, requested_);
  if (temporary_.empty()) return;
  if (::rename(temporary_.c_str(), target_.path.c_str()) != 0) throw FileError(errno, requested_);
  temporary_.clear();
  cleanup_.reset();
}

void SafeFileWriter::Discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  cleanup_.reset();
}

}  // namespace kelvane

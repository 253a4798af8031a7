#include "files/SafeFileWriter.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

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

// Writing into a file keeps everything that belongs to it but what the
// kernel takes from a file on any write: its file capabilities, and its
// set-user-ID and set-group-ID bits unless the writer may put them back.
std::optional<std::string> WhatWritingInPlaceLoses(const struct stat& old,
                                                   const std::vector<ExtendedAttribute>& attributes) {
  if (std::any_of(attributes.begin(), attributes.end(),
                  [](const ExtendedAttribute& attribute) { return attribute.name == "security.capability"; })) {
    return "writing it in place would take its file capabilities";
  }
  const bool setId = (old.st_mode & S_ISUID) != 0 || ((old.st_mode & S_ISGID) != 0 && (old.st_mode & S_IXGRP) != 0);
  if (setId && ::geteuid() != 0 && ::geteuid() != old.st_uid) {
    return "writing it in place would clear its set-user-ID or set-group-ID bit";
  }
  return std::nullopt;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace

SafeFileWriter::SafeFileWriter(const std::string& path, AbsentReader absentReader, mode_t newFileMode)
    : requested_(path), target_(LocateTarget(path)), newFileMode_(newFileMode) {
  try {
    Open(absentReader);
  } catch (...) {
    Discard();
    throw;
  }
}

SafeFileWriter::~SafeFileWriter() { Discard(); }

void SafeFileWriter::Open(AbsentReader absentReader) {
  switch (target_.kind) {
    case TargetKind::OpenStream:
      OpenStream();
      return;
    case TargetKind::InPlace:
      OpenInPlace(absentReader);
      return;
    case TargetKind::NewFile:
      CreateTemporary();
      finish_ = Finish::Rename;
      return;
    case TargetKind::RegularFile:
      attributes_ = ExtendedAttributesOf(target_.path, requested_);
      CreateTemporary();
      finish_ = Finish::Rename;
      if (const std::optional<std::string> loss = WhatARenameLoses()) CopyInPlaceOrRefuse(*loss);
      return;
  }
}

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
    throw FileError(errno, requested_);
  }
}

void SafeFileWriter::CreateTemporary() {
  const std::string folder = FolderOf(target_.path);
  // A new file is created with its mode for the umask to narrow; a
  // replacement starts private and takes the old file's mode on Commit. It is
  // opened for reading too, for a copy of its bytes into the target.
  const mode_t mode = target_.kind == TargetKind::NewFile ? newFileMode_ : 0600;
  int error = EEXIST;
  for (int tries = 0; tries < kMostNameTries && error == EEXIST; ++tries) {
    std::string name = folder + "/" + std::string(kTemporaryPrefix) + RandomLetters();
    fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd_ >= 0) {
      temporary_ = std::move(name);
      cleanup_ = std::make_unique<TemporaryFileCleanup>(temporary_);
      return;
    }
    error = errno;
  }
  throw FileError::CannotCreateIn(error, folder);
}

// Gives the temporary file the old one's owner, group and attributes, and
// says what it could not be given. Owner first: changing it clears the file
// capabilities, which the attributes then put back.
std::optional<std::string> SafeFileWriter::WhatARenameLoses() {
  const struct stat& old = target_.existing;
  if (old.st_nlink > 1) return "renaming a new file over it would part it from its other hard links";
  if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
    if (errno != EPERM) throw FileError(errno, requested_);
    return "a new file cannot be given its owner and group";
  }
  if (const std::optional<std::string> name = GiveExtendedAttributes(fd_, attributes_)) {
    return "a new file cannot be given its attribute " + *name;
  }
  return std::nullopt;
}

void SafeFileWriter::CopyInPlaceOrRefuse(const std::string& whatARenameLoses) {
  if (const std::optional<std::string> loss = WhatWritingInPlaceLoses(target_.existing, attributes_)) {
    throw FileRefusal::CannotKeep(requested_, whatARenameLoses + ", and " + *loss);
  }
  finish_ = Finish::CopyInPlace;
}

void SafeFileWriter::Write(std::string_view bytes) { WriteAll(fd_, bytes.data(), bytes.size(), requested_); }

// The mode last: the owner takes the set-ID bits with it, and the ACL sets
// the permission bits. Says whether the file came out as the old one was.
bool SafeFileWriter::KeepMode() {
  const struct stat& old = target_.existing;
  if (::fchmod(fd_, old.st_mode & 07777) != 0) throw FileError(errno, requested_);
  struct stat made {};
  if (::fstat(fd_, &made) != 0) throw FileError(errno, requested_);
  return made.st_mode == old.st_mode && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
}

void SafeFileWriter::Commit() {
  if (target_.kind == TargetKind::RegularFile && finish_ == Finish::Rename && !KeepMode()) {
    CopyInPlaceOrRefuse("a new file cannot be given its mode");
  }
  switch (finish_) {
    case Finish::Close:
      Close();
      return;
    case Finish::Rename:
      RenameOverTarget();
      return;
    case Finish::CopyInPlace:
      CopyIntoTarget();
      Discard();
      return;
  }
}

void SafeFileWriter::RenameOverTarget() {
  if (::fsync(fd_) != 0) throw FileError(errno, requested_);
  Close();
  if (::rename(temporary_.c_str(), target_.path.c_str()) != 0) throw FileError(errno, requested_);
  temporary_.clear();
  cleanup_.reset();
}

// Only now, with every byte made, is the file itself touched. Room for the
// new bytes is set aside first, so that a full disk or quota (the owner's,
// who may not be the writer) stops the copy while the file is still whole;
// where the file system sets no room aside, the copy goes ahead all the same.
void SafeFileWriter::CopyIntoTarget() {
  const off_t size = ::lseek(fd_, 0, SEEK_CUR);
  if (size < 0) throw FileError(errno, requested_);
  Descriptor target(::open(target_.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (target.get() < 0) throw FileError(errno, requested_);
  if (size > 0 && ::fallocate(target.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    throw FileError(errno, requested_);
  }
  char buffer[1 << 16];
  for (off_t at = 0; at < size;) {
    const ssize_t got = ::pread(fd_, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw FileError(got < 0 ? errno : EIO, requested_);
    WriteAll(target.get(), buffer, static_cast<std::size_t>(got), requested_);
    at += got;
  }
  if (::ftruncate(target.get(), size) != 0) throw FileError(errno, requested_);
  // A write clears the set-ID bits of a file whose writer lacks the right
  // to keep them; its owner puts them back.
  struct stat written {};
  if (::fstat(target.get(), &written) != 0) throw FileError(errno, requested_);
  if (written.st_mode != target_.existing.st_mode && ::fchmod(target.get(), target_.existing.st_mode & 07777) != 0) {
    throw FileError(errno, requested_);
  }
  if (::fsync(target.get()) != 0) throw FileError(errno, requested_);
  if (::close(target.Release()) != 0) throw FileError(errno, requested_);
}

void SafeFileWriter::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw FileError(errno, requested_);
}

void SafeFileWriter::Discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  cleanup_.reset();
}

}  // namespace kelvane

#include "files/InPlaceCopy.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/Descriptor.hpp"
#include "files/FileError.hpp"
#include "files/RecoveryCopy.hpp"
#include "files/TemporaryFile.hpp"
#include "files/TemporaryFileCleanup.hpp"

namespace kelvane {

namespace {

// Room for the new bytes is set aside first, so that a full disk or quota
// (the owner's, who may not be the writer) stops the copy while the file is
// still whole; where the file system sets no room aside, the copy goes ahead
// all the same. `touched` tells, should the copy fail, whether any byte of
// the file may have changed.
void CopyIntoTarget(int from, const FileTarget& target, const std::string& requested, bool& touched) {
  const off_t size = ::lseek(from, 0, SEEK_END);
  if (size < 0) throw FileError(errno, requested);
  Descriptor into(::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (into.get() < 0) throw FileError(errno, requested);
  if (size > 0 && ::fallocate(into.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    throw FileError(errno, requested);
  }
  touched = true;
  char buffer[1 << 16];
  for (off_t at = 0; at < size;) {
    const ssize_t got = ::pread(from, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw FileError(got < 0 ? errno : EIO, requested);
    WriteAll(into.get(), buffer, static_cast<std::size_t>(got), requested);
    at += got;
  }
  if (::ftruncate(into.get(), size) != 0) throw FileError(errno, requested);
  // A write clears the set-ID bits of a file whose writer lacks the right
  // to keep them; its owner puts them back.
  struct stat written {};
  if (::fstat(into.get(), &written) != 0) throw FileError(errno, requested);
  if (written.st_mode != target.existing.st_mode && ::fchmod(into.get(), target.existing.st_mode & 07777) != 0) {
    throw FileError(errno, requested);
  }
  if (::fsync(into.get()) != 0) throw FileError(errno, requested);
  if (::close(into.Release()) != 0) throw FileError(errno, requested);
}

void KeepAsRecoveryCopy(TemporaryFile& text, const std::string& copy, const std::string& requested,
                        EarlierCopy earlier) {
  if (earlier == EarlierCopy::Replace) text.MoveOver(copy, requested);
  else if (!text.MoveTo(copy, requested)) {
    // Something else by that name, a folder or another user's file, is
    // neither taken for a copy nor put aside.
    if (!IsRecoveryCopy(copy)) {
      throw FileRefusal::CannotKeep(
          requested, copy + " stands where its recovery copy goes and is none; nothing was written: move it away");
    }
    throw RecoveryPending(requested, copy);
  }
  SyncFolderOf(copy, requested);
}

}  // namespace

// The hold spans the whole: once the copy is made, a stop neither leaves
// it behind needlessly nor cuts the file short.
void CopyInPlaceThroughRecovery(TemporaryFile& text, const FileTarget& target, const std::string& requested,
                                EarlierCopy earlier) {
  const std::string copy = RecoveryNameOf(target.path);
  const StopSignalHold hold;
  KeepAsRecoveryCopy(text, copy, requested, earlier);
  bool touched = false;
  try {
    CopyIntoTarget(text.fd(), target, requested, touched);
  } catch (const FileError& error) {
    if (touched) throw FileError::KeptIn(error.code(), requested, copy);
    // A copy that a writer finishes stays: the file may still be part new.
    if (earlier == EarlierCopy::Refuse) ::unlink(copy.c_str());
    throw;
  }
  if (::unlink(copy.c_str()) != 0) throw FileError(errno, copy);
  SyncFolderOf(copy, requested);
}

}  // namespace kelvane

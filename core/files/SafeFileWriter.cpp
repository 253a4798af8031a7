#include "files/SafeFileWriter.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/BackupFile.hpp"
#include "files/FileError.hpp"
#include "files/InPlaceCopy.hpp"
#include "files/NewFileMode.hpp"
#include "files/RecoveryCopy.hpp"
#include "files/TemporaryFileCleanup.hpp"

namespace kelvane {

namespace {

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

}  // namespace

SafeFileWriter::SafeFileWriter(const std::string& path, AbsentReader absentReader)
    : requested_(path), target_(LocateTarget(path)) {
  Open(absentReader);
}

SafeFileWriter::SafeFileWriter(const std::string& path, const Finishing& finishing)
    : requested_(path), target_(LocateTarget(path)), finishing_(finishing.copy) {
  Open(AbsentReader::Wait);
}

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
      return;
    case TargetKind::RegularFile:
      attributes_ = ExtendedAttributesOf(target_.path, requested_);
      CreateTemporary();
      if (const std::optional<std::string> loss = WhatARenameLoses()) CopyInPlaceOrRefuse(*loss);
      return;
  }
}

// A copy of the descriptor, which shares the stream's offset: closing it on
// Commit leaves the stream open for the rest of the program.
void SafeFileWriter::OpenStream() {
  fd_.Reset(::fcntl(target_.descriptor, F_DUPFD_CLOEXEC, 0));
  if (fd_.get() < 0) throw FileError(errno, requested_);
}

// Opening a FIFO waits for its reader, and a signal may cut the wait short.
// A writer that may not wait opens without waiting, where no reader means
// ENXIO, then writes as any writer does, waiting while the pipe is full.
void SafeFileWriter::OpenInPlace(AbsentReader absentReader) {
  const bool withoutWaiting = absentReader == AbsentReader::Refuse && S_ISFIFO(target_.existing.st_mode);
  int fd = -1;
  do {
    fd = ::open(target_.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (withoutWaiting ? O_NONBLOCK : 0));
  } while (fd < 0 && errno == EINTR);
  if (fd < 0 && withoutWaiting && errno == ENXIO) throw FileRefusal::NoReader(requested_);
  if (fd < 0) throw FileError(errno, requested_);
  fd_.Reset(fd);
  if (withoutWaiting && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    throw FileError(errno, requested_);
  }
}

// The text of a write that stopped half way is kept from every writer but
// the one that finishes it.
void SafeFileWriter::CreateTemporary() {
  if (finishing_.empty()) {
    if (const std::optional<std::string> copy = RecoveryCopyOf(target_.path)) throw RecoveryPending(requested_, *copy);
  }
  temporary_.emplace(TemporaryFile::Create(target_.path));
  finish_ = Finish::Rename;
}

// Gives the temporary file the old one's owner, group and attributes, and
// says what it could not be given. Owner first: changing it clears the file
// capabilities, which the attributes then put back.
std::optional<std::string> SafeFileWriter::WhatARenameLoses() {
  const struct stat& old = target_.existing;
  if (old.st_nlink > 1) return "renaming a new file over it would part it from its other hard links";
  if (::fchown(Out(), old.st_uid, old.st_gid) != 0) {
    if (errno != EPERM) throw FileError(errno, requested_);
    return "a new file cannot be given its owner and group";
  }
  if (const std::vector<std::string> missed = GiveExtendedAttributes(Out(), attributes_); !missed.empty()) {
    return "a new file cannot be given its attribute " + missed.front();
  }
  return std::nullopt;
}

void SafeFileWriter::CopyInPlaceOrRefuse(const std::string& whatARenameLoses) {
  if (const std::optional<std::string> loss = WhatWritingInPlaceLoses(target_.existing, attributes_)) {
    throw FileRefusal::CannotKeep(requested_, whatARenameLoses + ", and " + *loss);
  }
  finish_ = Finish::CopyInPlace;
}

void SafeFileWriter::Write(std::string_view bytes) { WriteAll(Out(), bytes.data(), bytes.size(), requested_); }

// Made private, the new file takes only now the mode it would have had. A
// file system that keeps no modes (FAT) may refuse: its files all have the
// mode its mount gives them.
void SafeFileWriter::GiveNewFileMode() {
  if (::fchmod(Out(), ModeOfANewFile(target_.path, 0666)) != 0 && errno != EPERM && errno != EOPNOTSUPP) {
    throw FileError(errno, requested_);
  }
}

// The mode last: the owner takes the set-ID bits with it, and the ACL sets
// the permission bits. Says whether the file came out as the old one was.
bool SafeFileWriter::KeepMode() {
  const struct stat& old = target_.existing;
  if (::fchmod(Out(), old.st_mode & 07777) != 0) throw FileError(errno, requested_);
  struct stat made {};
  if (::fstat(Out(), &made) != 0) throw FileError(errno, requested_);
  return made.st_mode == old.st_mode && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
}

void SafeFileWriter::Commit() {
  if (target_.kind == TargetKind::NewFile) GiveNewFileMode();
  if (target_.kind == TargetKind::RegularFile && finish_ == Finish::Rename && !KeepMode()) {
    CopyInPlaceOrRefuse("a new file cannot be given its mode");
  }
  switch (finish_) {
    case Finish::Close:
      Close();
      return;
    case Finish::Rename:
      Sync();
      temporary_->Close(requested_);
      Replace();
      RemoveFinishedCopy();
      break;
    case Finish::CopyInPlace:
      Sync();
      if (const std::optional<std::string> backup = BackupNameNow()) {
        KeepBackupOf(target_.path, target_.existing, attributes_, *backup, BackupWay::Copy);
      }
      CopyInPlaceThroughRecovery(*temporary_, target_, requested_,
                                 finishing_.empty() ? EarlierCopy::Refuse : EarlierCopy::Replace);
      break;
  }
  temporary_.reset();
}

void SafeFileWriter::Sync() {
  if (::fsync(Out()) != 0) throw FileError(errno, requested_);
}

void SafeFileWriter::Replace() {
  const std::optional<std::string> backup = BackupNameNow();
  if (!backup) {
    temporary_->MoveOver(target_.path, requested_);
    return;
  }
  const StopSignalHold hold;
  if (ExchangeKeepingBackup(*backup)) return;
  KeepBackupOf(target_.path, target_.existing, attributes_, *backup, BackupWay::LinkOrCopy);
  temporary_->MoveOver(target_.path, requested_);
}

// The new file and the old swap names in one step, then the old one takes
// the backup's: it never has two names at once, so that no later write in
// place could reach the backup through the file. Should the backup's name
// refuse it, the old file goes back.
bool SafeFileWriter::ExchangeKeepingBackup(const std::string& backup) {
  if (FolderOf(backup) != FolderOf(target_.path) || !temporary_->ExchangeWith(target_.path, requested_)) return false;
  try {
    temporary_->MoveOver(backup, backup);
  } catch (const FileError&) {
    temporary_->ExchangeWith(target_.path, requested_);
    throw;
  }
  SyncFolderOf(backup, backup);
  return true;
}

std::optional<std::string> SafeFileWriter::BackupNameNow() const {
  if (target_.kind != TargetKind::RegularFile) return std::nullopt;
  return BackupName(requested_, backup_.control, backup_.simpleSuffix);
}

// Once the file holds the text whole, the copy it came from goes.
void SafeFileWriter::RemoveFinishedCopy() {
  if (finishing_.empty()) return;
  if (::unlink(finishing_.c_str()) != 0 && errno != ENOENT) throw FileError(errno, finishing_);
  SyncFolderOf(finishing_, finishing_);
}

void SafeFileWriter::Close() {
  if (::close(fd_.Release()) != 0) throw FileError(errno, requested_);
}

}  // namespace kelvane

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/Backup.hpp"
#include "files/ByteSink.hpp"
#include "files/Descriptor.hpp"
#include "files/ExtendedAttributes.hpp"
#include "files/FileTarget.hpp"
#include "files/TemporaryFile.hpp"

namespace kelvane {

// What a FIFO that no program reads yet does to the writer: a script's
// reader may start any moment, so a command waits for it; a window must not
// freeze, so it refuses at once.
enum class AbsentReader { Wait, Refuse };

// Writes a file so that it is either wholly replaced or left as it was: the
// bytes go to a temporary file beside the target (TemporaryFile.hpp), which
// takes the target's place only on Commit, once every byte is written and
// flushed to disk. A new file gets the mode the umask leaves. A replaced
// file keeps its owner, group, mode, extended attributes and ACL; where a
// new file could not be given them all, or the file has other hard links,
// the bytes are instead copied into the file itself on Commit, once every
// one of them is made, behind a recovery copy (RecoveryCopy.hpp) and with
// the stopping signals held back. Where neither way would keep it all, the
// write is refused with the reason before the file is touched, and so is a
// file with a recovery copy left (RecoveryPending). A writer destroyed
// without a successful Commit, or stopped by SIGINT, SIGTERM, SIGHUP or
// SIGQUIT, removes its temporary file.
//
// A target that is not a regular file (a device, a FIFO, a link to one) is
// written where it is, and never replaced, and so is a stream the process
// has open already (see FileTarget.hpp). Errors throw FileError, and
// FileRefusal for a refusal of the writer's own.
class SafeFileWriter {
 public:
  explicit SafeFileWriter(const std::string& path, AbsentReader absentReader = AbsentReader::Wait);
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  // Keeps the file as it was under the backup name `backup` gives it
  // (Backup.hpp), made on Commit just before the file is replaced, with
  // whatever had that name replaced and never written into: the old file
  // itself where it is replaced whole, a copy of it given its likeness
  // where it is written in place. A new file, a device or a stream has none.
  void KeepBackup(const BackupChoice& backup) { backup_ = backup; }

  void Write(std::string_view bytes);
  void Commit();

  // What a writer destroyed without Commit leaves of the bytes written:
  // discarded with its temporary file, or kept in a target written where it is.
  PartialOutput Partial() const { return finish_ == Finish::Close ? PartialOutput::Kept : PartialOutput::Discarded; }

 private:
  enum class Finish {
    Close,        // written where it is
    Rename,       // the temporary file replaces the target
    CopyInPlace,  // the temporary file's bytes go into the target
  };

  // A writer of a recovery copy's text into its file, which removes the copy.
  friend void FinishRecovery(const std::string& path);
  struct Finishing {
    std::string copy;
  };
  SafeFileWriter(const std::string& path, const Finishing& finishing);

  void Open(AbsentReader absentReader);
  void OpenStream();
  void OpenInPlace(AbsentReader absentReader);
  void CreateTemporary();
  std::optional<std::string> WhatARenameLoses();
  void CopyInPlaceOrRefuse(const std::string& whatARenameLoses);
  void GiveNewFileMode();
  bool KeepMode();
  void Sync();
  void Replace();
  bool ExchangeKeepingBackup(const std::string& backup);
  std::optional<std::string> BackupNameNow() const;
  void RemoveFinishedCopy();
  int Out() const { return temporary_ ? temporary_->fd() : fd_.get(); }
  void Close();

  std::string requested_;  // as the user named it, for messages
  FileTarget target_;
  std::string finishing_;                      // the recovery copy this writer finishes, if any
  std::vector<ExtendedAttribute> attributes_;  // the replaced file's
  std::optional<TemporaryFile> temporary_;
  Descriptor fd_;  // a target written where it is
  Finish finish_ = Finish::Close;
  BackupChoice backup_;
};

}  // namespace kelvane

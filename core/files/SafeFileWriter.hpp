#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "files/FileTarget.hpp"

namespace kelvane {

class TemporaryFileCleanup;

// What a FIFO that no program reads yet does to the writer: a script's
// reader may start any moment, so a command waits for it; a window must not
// freeze, so it refuses at once.
enum class AbsentReader { Wait, Refuse };

// Writes a file so that it is either wholly replaced or left as it was: the
// bytes go to a temporary file beside the target, which takes the target's
// place only on Commit, once every byte is written and flushed to disk. A
// replaced file keeps its mode, owner and group (the latter two where the
// system allows); a new file gets the mode the umask leaves. A writer destroyed
// without a successful Commit, or stopped by SIGINT, SIGTERM or SIGHUP, removes
// its temporary file.
//
// A target that is not a regular file (a device, a FIFO, a link to one) is
// written where it is, and never replaced, and so is a stream the process
// has open already (see FileTarget.hpp). Errors throw FileError, and
// FileRefusal for a refusal of the writer's own.
class SafeFileWriter {
 public:
  explicit SafeFileWriter(const std::string& path, AbsentReader absentReader = AbsentReader::Wait);
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  void Write(std::string_view bytes);
  void Commit();

 private:
  void OpenStream();
  void OpenInPlace(AbsentReader absentReader);
  void CreateTemporary();
  void KeepOwnerAndMode();
  void Discard() noexcept;

  std::string requested_;  // as the user named it, for messages
  FileTarget target_;
  std::string temporary_;
  std::unique_ptr<TemporaryFileCleanup> cleanup_;
  int fd_ = -1;
};

}  // namespace kelvane

#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace kelvane {

// A failed file operation, with the system's error code (errno). The message
// is "PATH: reason", or for a folder that cannot take a new file
// "cannot create a file in 'FOLDER': reason".
class FileError : public std::runtime_error {
 public:
  FileError(int code, const std::string& path);
  static FileError CannotCreateIn(int code, const std::string& folder);
  // "PATH: reason; its whole new text is kept in COPY", for a file that a
  // failed write in place left part new.
  static FileError KeptIn(int code, const std::string& path, const std::string& copy);

  int code() const noexcept { return code_; }
  const std::string& path() const noexcept { return path_; }

 protected:
  FileError(int code, const std::string& path, const std::string& message);

 private:
  int code_;
  std::string path_;
};

// A file the writer will not write for a reason of its own, which the
// message tells whole: the system's error code alone would not say it. The
// reason is there too, for a front end that tells it in words of its own.
enum class FileRefusalReason { WriteProtected, NoReader, CannotKeep };

class FileRefusal : public FileError {
 public:
  // "PATH: write-protected": the file has no write bit at all, which root
  // too is to respect.
  static FileRefusal WriteProtected(const std::string& path);
  // "no program is reading PATH", for a FIFO that would keep the writer
  // waiting.
  static FileRefusal NoReader(const std::string& path);
  // "PATH: why", for a file that no way of writing leaves whole.
  static FileRefusal CannotKeep(const std::string& path, const std::string& why);

  FileRefusalReason reason() const noexcept { return reason_; }

 protected:
  FileRefusal(FileRefusalReason reason, int code, const std::string& path, const std::string& message)
      : FileError(code, path, message), reason_(reason) {}

 private:
  FileRefusalReason reason_;
};

// "PATH: a write to it stopped before its end, or is under way; its whole
// text is in COPY", for a file with a recovery copy (see RecoveryCopy.hpp),
// which no writer touches until the copy is finished or discarded. Its
// reason is CannotKeep: the message tells it whole.
class RecoveryPending : public FileRefusal {
 public:
  RecoveryPending(const std::string& path, const std::string& copy);
  const std::string& copy() const noexcept { return copy_; }

 private:
  std::string copy_;
};

// Writes all of `size` bytes to fd, going on after short writes and
// interruptions by signals.
void WriteAll(int fd, const char* data, std::size_t size, const std::string& pathForErrors);

}  // namespace kelvane

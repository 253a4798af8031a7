#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <span>
#include <string>

#include "files/FileError.hpp"

namespace kelvane {

// What a lock that another program holds is waited for with: between tries,
// told how long it has waited, it pauses a moment in its own way (a command
// sleeps, a window runs its events meanwhile) and says whether to try again.
// Empty, the lock is waited for as long as it takes.
using LockWait = std::function<bool(std::chrono::milliseconds waited)>;

// An exclusive lock on a file that writers replace by renaming a new file
// over it, held from reading the file to replacing it. The lock is taken on
// the open file itself (flock), then the path is checked to name that same
// file still: a writer that held the lock before may have renamed a new file
// over it meanwhile, and then the new one is locked instead. So every writer
// that takes this lock reads what the writer before it wrote, and none can
// replace another's work with an older copy.
//
// Only a regular file is locked; anything else is refused as "not a regular
// file", before the lock is waited for. Errors throw FileError.
class ReplacedFileLock {
 public:
  // Throws LockHeld where `wait` gives up.
  explicit ReplacedFileLock(const std::string& path, const LockWait& wait = {});
  ~ReplacedFileLock();
  ReplacedFileLock(const ReplacedFileLock&) = delete;
  ReplacedFileLock& operator=(const ReplacedFileLock&) = delete;

  // The locked file, open for reading from its start.
  int fd() const { return fd_; }
  // Every byte of the locked file.
  std::string ReadAll() const;
  // Its size now, and as many of its bytes from `offset` on as fit `into`,
  // or as there are: a large file read a window at a time.
  std::size_t Size() const;
  std::size_t ReadAt(std::size_t offset, std::span<char> into) const;

 private:
  std::string path_;
  int fd_ = -1;
};

// Thrown for a path that names no regular file.
class NotARegularFile : public std::exception {
 public:
  explicit NotARegularFile(std::string path) : message_(std::move(path) + ": not a regular file") {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Thrown where the wait for another program's lock gave up: "PATH: another
// program still holds it after N seconds", or "PATH: another program holds
// it" where it was not waited for at all.
class LockHeld : public FileError {
 public:
  LockHeld(const std::string& path, std::chrono::milliseconds waited);
};

}  // namespace kelvane

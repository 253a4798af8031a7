#pragma once

#include <sys/types.h>

#include <string>

namespace kelvane::testing_support {

// Another program holding a board's lock: a child process that takes the
// exclusive flock an add takes on the file, until it is let go or goes.
class LockHolder {
 public:
  // Returns once the lock is held; a test stops at once where it cannot be.
  explicit LockHolder(const std::string& path);
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  // Lets the lock go, and returns once it is free.
  void LetGo();

 private:
  pid_t pid_ = -1;
  int release_ = -1;  // closed, it tells the child to end
};

}  // namespace kelvane::testing_support

#pragma once

// A child process for a test to stop or kill while it writes, as a program
// is: its stop handlers installed as a program's main installs them.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "files/TemporaryFileCleanup.hpp"

namespace kelvane::file_tests {

// A child process that installs the stop handlers, says so through a pipe,
// then runs `work` and exits; killed, if still running, when it goes.
class Child {
 public:
  template <typename Work>
  explicit Child(Work work) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, SIG_DFL);
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT's default leaves none
      RemoveTemporaryFilesOnStop();
      const bool said = ::write(ends[1], "r", 1) == 1;
      ::close(ends[1]);
      try {
        if (said) work();
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(0);
    }
    ::close(ends[1]);
    char ready = 0;
    // A child that ended before it was ready is told by End() instead.
    if (::read(ends[0], &ready, 1) != 1) ready = 0;
    ::close(ends[0]);
  }
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      End();
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  void Signal(int signal) const { ::kill(pid_, signal); }
  // Stops it where it is, as SIGSTOP does, and returns once it has stopped.
  void Freeze() const {
    ::kill(pid_, SIGSTOP);
    int status = 0;
    while (::waitpid(pid_, &status, WUNTRACED) < 0 && errno == EINTR) {
    }
  }
  // The signal that ended it, or 0 where it exited (with status 0).
  int End() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status) == 0 ? 0 : -1;
  }

 private:
  pid_t pid_ = -1;
};

}  // namespace kelvane::file_tests

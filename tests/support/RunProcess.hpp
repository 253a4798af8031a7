#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kelvane::testing_support {

struct ProcessResult {
  int exitStatus = -1;  // -1 when it did not exit normally
  int signal = 0;       // the signal that ended it, if one did
  std::string out;
  std::string err;
};

struct ProcessOptions {
  std::string standardInput = "/dev/null";
  // A file to send standard output to; by default it is read through a pipe.
  std::string standardOutput;
};

// Runs a program with the given arguments and collects its exit status and
// both outputs. It starts with every signal's default action, whatever this
// process ignores.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {});

// A program started in the background with its outputs thrown away, for a
// test to stop with a signal. It is killed if still running at the end.
class BackgroundProcess {
 public:
  BackgroundProcess(const std::string& program, const std::vector<std::string>& arguments);
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  void Signal(int signal) const;
  // Waits for the end; how it ended.
  ProcessResult Wait();

 private:
  pid_t pid_ = -1;
};

}  // namespace kelvane::testing_support

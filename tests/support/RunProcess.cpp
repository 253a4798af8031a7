/*
 * Starts child programs with posix_spawnp and reports how they ended. SpawnActions sets up the
 * child's file descriptors and DefaultSignals its signal handling; Spawn joins them with the
 * argument list. RunProcess then reads the output and waits, while BackgroundProcess keeps only
 * the process id, so that a test can signal the child and collect it later.
 */
#include "support/RunProcess.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "support/TempDir.hpp"

extern char** environ;

namespace kelvane::testing_support {

namespace {

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;

  void Open(int fd, const std::string& path, int flags) {
    posix_spawn_file_actions_addopen(&actions_, fd, path.c_str(), flags, 0600);
  }
  void Duplicate(int from, int to) { posix_spawn_file_actions_adddup2(&actions_, from, to); }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// A signal ignored here (SIGXFSZ while a test limits file sizes, SIGHUP
// under nohup) would stay ignored in the child and hide what it does.
class DefaultSignals {
 public:
  DefaultSignals() {
    posix_spawnattr_init(&attributes_);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    // The signal set takes effect only with this flag.
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
  }
  ~DefaultSignals() { posix_spawnattr_destroy(&attributes_); }
  DefaultSignals(const DefaultSignals&) = delete;
  DefaultSignals& operator=(const DefaultSignals&) = delete;
  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, const SpawnActions& actions) {
  std::vector<std::string> argvStrings{program};
  argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into argvStrings, which must not grow or go out of scope before the spawn.
  for (std::string& s : argvStrings) argv.push_back(s.data());
  argv.push_back(nullptr);
  const DefaultSignals signals;
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), actions.get(), signals.get(), argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + program);
  }
  return pid;
}

std::string ReadToEnd(int fd) {
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal handler may interrupt the read, which is not the end of the output. Other errors
    // end it just as a closed pipe does.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

ProcessResult WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ProcessResult result;
  // A child that exits with 3 gives exitStatus 3 and signal 0; one ended by SIGKILL gives -1 and
  // 9.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return result;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options) {
  TempDir dir;
  // Standard error goes to a file, so only one pipe needs reading; with two, the child could block
  // on a full one while this process read the other.
  const std::string errPath = dir.File("err");
  int pipeEnds[2] = {-1, -1};
  // Close-on-exec keeps the original pipe ends out of the new program; the copy made on descriptor
  // 1 does not inherit the flag and stays open.
  if (options.standardOutput.empty() && ::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  SpawnActions actions;
  actions.Open(0, options.standardInput, O_RDONLY);
  if (options.standardOutput.empty()) actions.Duplicate(pipeEnds[1], 1);
  else actions.Open(1, options.standardOutput, O_WRONLY | O_CREAT | O_TRUNC);
  actions.Open(2, errPath, O_WRONLY | O_CREAT | O_TRUNC);
  const pid_t pid = Spawn(program, arguments, actions);
  std::string out;
  // The parent's write end must close before reading, or the read never meets the end of the pipe.
  // Reading comes before waiting because a child with more output than the pipe holds could not
  // exit.
  if (options.standardOutput.empty()) {
    ::close(pipeEnds[1]);
    out = ReadToEnd(pipeEnds[0]);
    ::close(pipeEnds[0]);
  }
  ProcessResult result = WaitFor(pid);
  result.out = std::move(out);
  result.err = ReadBytes(errPath);
  return result;
}

BackgroundProcess::BackgroundProcess(const std::string& program, const std::vector<std::string>& arguments) {
  SpawnActions actions;
  actions.Open(0, "/dev/null", O_RDONLY);
  actions.Open(1, "/dev/null", O_WRONLY);
  actions.Open(2, "/dev/null", O_WRONLY);
  pid_ = Spawn(program, arguments, actions);
}

BackgroundProcess::~BackgroundProcess() {
  if (pid_ < 0) return;
  ::kill(pid_, SIGKILL);
  // Collects the killed child so that no zombie stays behind.
  WaitFor(pid_);
}

void BackgroundProcess::Signal(int signal) const { ::kill(pid_, signal); }

ProcessResult BackgroundProcess::Wait() {
  const ProcessResult result = WaitFor(pid_);
  // The id is free for reuse once the child is collected; -1 keeps the destructor from killing
  // whichever process has it next.
  pid_ = -1;
  return result;
}

}  // namespace kelvane::testing_support

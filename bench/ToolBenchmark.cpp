// kelvane-arc end to end: 20000000 points to /dev/null on one thread and on
// the default of one worker per core, with the run's peak memory.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct RunResult {
  double seconds = 0;
  long maxResidentKilobytes = 0;
  bool succeeded = false;
};

// Runs kelvane-arc and waits for it, timing the whole process. Its warnings
// (most of twenty million chords round to nothing) go nowhere.
RunResult RunTool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), KELVANE_ARC_PATH);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  RunResult result;
  const auto start = std::chrono::steady_clock::now();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, KELVANE_ARC_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return result;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return result;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.maxResidentKilobytes = usage.ru_maxrss;
  result.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

// No --threads argument: the default, one worker per core.
void BM_ToolToDevNull(benchmark::State& state) {
  std::vector<std::string> arguments{"--x",      "1000",   "--y",      "1000",
                                     "--start",  "-30",    "--end",    "300",
                                     "--radius", "500000", "--points", std::to_string(state.range(0)),
                                     "--width",  "10",     "-o",       "/dev/null"};
  if (state.range(1) > 0) arguments.insert(arguments.end(), {"--threads", std::to_string(state.range(1))});
  long maxResident = 0;
  for (auto _ : state) {
    const RunResult run = RunTool(arguments);
    if (!run.succeeded) {
      state.SkipWithError("kelvane-arc failed");
      return;
    }
    state.SetIterationTime(run.seconds);
    maxResident = std::max(maxResident, run.maxResidentKilobytes);
  }
  state.counters["maxrss_MB"] = static_cast<double>(maxResident) / 1024;
  state.counters["cores"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_ToolToDevNull)
    ->ArgNames({"points", "threads"})
    ->Args({20000000, 1})
    ->Args({20000000, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

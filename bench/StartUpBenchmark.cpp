// Start-up to the first paint, as a process: the program's window against
// an empty QMainWindow, both through kelvane-start-probe on the offscreen
// platform.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "MinimumStatistic.hpp"

extern char** environ;

namespace {

// Runs the probe with the argument and waits for it to end.
void RunProbe(benchmark::State& state, const char* what) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string path = KELVANE_START_PROBE_PATH;
  std::string argument = what;
  char* argv[] = {path.data(), argument.data(), nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("the probe did not start");
      return;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the probe failed");
      return;
    }
  }
}

void BM_StartUpToFirstPaint(benchmark::State& state) { RunProbe(state, "window"); }
BENCHMARK(BM_StartUpToFirstPaint)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_EmptyMainWindowToFirstPaint(benchmark::State& state) { RunProbe(state, "empty"); }
BENCHMARK(BM_EmptyMainWindowToFirstPaint)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

BENCHMARK_MAIN();

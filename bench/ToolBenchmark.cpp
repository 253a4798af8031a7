// kelvane-arc end to end: 20000000 points to /dev/null on one thread and on
// the default of one worker per core, and into a pipe; a KiCad board of
// 2000000 points on one thread and on the default; an arc added to a board
// of 50 MB, and one of 2000000 points to a small board; each with the run's
// processor time and peak memory.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LargeBoard.hpp"

extern char** environ;

namespace {

struct RunResult {
  double seconds = 0;
  double processorSeconds = 0;  // user and system, every thread's
  long maxResidentKilobytes = 0;
  bool succeeded = false;
};

// Where the tool's standard output goes.
enum class Output { DevNull, Pipe };

double SecondsOf(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs kelvane-arc and waits for it, timing the whole process. Its warnings
// (most of twenty million chords round to nothing) go nowhere.
RunResult RunTool(std::vector<std::string> arguments, Output output = Output::DevNull) {
  arguments.insert(arguments.begin(), KELVANE_ARC_PATH);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  RunResult result;
  const auto start = std::chrono::steady_clock::now();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  int pipeEnds[2] = {-1, -1};
  if (output == Output::Pipe) {
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, KELVANE_ARC_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output == Output::Pipe) ::close(pipeEnds[1]);
  // The pipe's reader takes the bytes as fast as they come, as a consumer
  // that does nothing with them.
  std::thread reader;
  if (output == Output::Pipe) {
    reader = std::thread([fd = pipeEnds[0]] {
      std::vector<char> buffer(1 << 20);
      while (::read(fd, buffer.data(), buffer.size()) > 0) {
      }
      ::close(fd);
    });
  }
  if (spawned != 0) {
    if (reader.joinable()) reader.join();
    return result;
  }
  int status = 0;
  rusage usage{};
  const pid_t waited = wait4(pid, &status, 0, &usage);
  if (reader.joinable()) reader.join();
  if (waited != pid) return result;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.processorSeconds = SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime);
  result.maxResidentKilobytes = usage.ru_maxrss;
  result.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

// Runs the tool once an iteration, timing each run whole, with the most
// processor time and memory of any run.
void Measure(benchmark::State& state, const std::vector<std::string>& arguments, Output output = Output::DevNull,
             const std::function<void()>& between = {}) {
  long maxResident = 0;
  double processor = 0;
  for (auto _ : state) {
    const RunResult run = RunTool(arguments, output);
    if (!run.succeeded) {
      state.SkipWithError("kelvane-arc failed");
      return;
    }
    state.SetIterationTime(run.seconds);
    maxResident = std::max(maxResident, run.maxResidentKilobytes);
    processor = std::max(processor, run.processorSeconds);
    if (between) between();
  }
  state.counters["maxrss_MB"] = static_cast<double>(maxResident) / 1024;
  state.counters["cpu_s"] = processor;
  state.counters["cores"] = std::thread::hardware_concurrency();
}

// The arc of 20000000 points (or as many as asked), on the threads asked
// for: none is the default, one worker per core.
std::vector<std::string> ArcArguments(std::int64_t points, std::int64_t threads, const std::string& radius = "500000") {
  std::vector<std::string> arguments{"--x",     "1000", "--y",      "1000", "--start",  "-30",
                                     "--end",   "300",  "--radius", radius, "--points", std::to_string(points),
                                     "--width", "10"};
  if (threads > 0) arguments.insert(arguments.end(), {"--threads", std::to_string(threads)});
  return arguments;
}

void BM_ToolToDevNull(benchmark::State& state) {
  std::vector<std::string> arguments = ArcArguments(state.range(0), state.range(1));
  arguments.insert(arguments.end(), {"-o", "/dev/null"});
  Measure(state, arguments);
}
BENCHMARK(BM_ToolToDevNull)
    ->ArgNames({"points", "threads"})
    ->Args({20000000, 1})
    ->Args({20000000, 2})
    ->Args({20000000, 15})
    ->Args({20000000, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The same to standard output, once /dev/null and once a pipe whose reader
// takes the bytes as they come.
void BM_ToolToStandardOutput(benchmark::State& state) {
  Measure(state, ArcArguments(state.range(0), 0), state.range(1) == 0 ? Output::DevNull : Output::Pipe);
}
BENCHMARK(BM_ToolToStandardOutput)
    ->ArgNames({"points", "pipe"})
    ->Args({20000000, 0})
    ->Args({20000000, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// A KiCad board to standard output, on /dev/null: no point can fail, so it
// is made once.
void BM_ToolKiCad(benchmark::State& state) {
  std::vector<std::string> arguments = ArcArguments(state.range(0), state.range(1), "50000");
  arguments.insert(arguments.end(), {"--format", "kicad"});
  Measure(state, arguments);
}
BENCHMARK(BM_ToolKiCad)
    ->ArgNames({"points", "threads"})
    ->Args({2000000, 1})
    ->Args({2000000, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// A coil of 2000000 points, 10 turns of 100000 on each of two layers, as
// the PCB text (format 0) or a KiCad board (format 1), on one thread and on
// the default, to standard output on /dev/null: round (outline 0), or a
// square, rectangle, hexagon or octagon (1 to 4) whose rounded corners take
// the points.
void BM_ToolCoil(benchmark::State& state) {
  static const char* const kOutlines[] = {"circle", "square", "rectangle", "hexagon", "octagon"};
  std::vector<std::string> arguments{"--x",     "1000",    "--y",      "1000",    "--start", "0",        "--radius",
                                     "1000",    "--turns", "10",       "--pitch", "20",      "--points", "100000",
                                     "--width", "10",      "--layers", "1,6",     "--via",   "40:20"};
  if (state.range(0) == 1) arguments.insert(arguments.end(), {"--format", "kicad"});
  if (state.range(1) > 0) arguments.insert(arguments.end(), {"--threads", std::to_string(state.range(1))});
  if (state.range(2) > 0)
    arguments.insert(arguments.end(), {"--outline", kOutlines[state.range(2)], "--rounding", "100"});
  if (state.range(2) == 2) arguments.insert(arguments.end(), {"--half-height", "700"});
  Measure(state, arguments);
}
BENCHMARK(BM_ToolCoil)
    ->ArgNames({"kicad", "threads", "outline"})
    ->ArgsProduct({{0}, {1, 0}, {0, 1, 2, 3, 4}})
    ->Args({1, 1, 0})
    ->Args({1, 0, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The board written by a child process of its own: a child's peak memory,
// as wait4 tells it, counts its parent's from before the exec, so the
// benchmark itself never holds the board.
bool WriteLargeBoardFile(const std::string& path, int records) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << kelvane::bench::LargeBoard(records);
    ::_exit(0);
  }
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An arc added to a board, put back as it was after each run: eight tracks
// into one of some 50 MB, board_MB beside maxrss_MB for their ratio, and
// 2000000 into a small one, where the peak is the add's own.
void BM_ToolIntoBoard(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kelvane-tool-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "board.pcb").string();
  const std::string pristine = (folder / "pristine.pcb").string();
  if (!WriteLargeBoardFile(pristine, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the board could not be written");
    return;
  }
  const auto restore = [&] {
    std::filesystem::copy_file(pristine, path, std::filesystem::copy_options::overwrite_existing);
  };
  restore();
  Measure(state,
          {"--x", "1000", "--y", "1000", "--start", "0", "--end", "90", "--radius", "500000", "--points",
           std::to_string(state.range(1)), "--width", "10", "--into", path},
          Output::DevNull, restore);
  state.counters["board_MB"] = static_cast<double>(std::filesystem::file_size(pristine)) / 1024 / 1024;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ToolIntoBoard)
    ->ArgNames({"records", "points"})
    ->Args({1640000, 8})
    ->Args({1000, 2000000})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Reading a board of 200000 records (tracks, pads and vias on several
// layers, about 6 MB), against one plain pass over its bytes; opening it
// from a file against reading the file's bytes and against reading its
// lines with std::getline; and adding an arc to a board of 50 MB (--into)
// against copying the board in-process.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoardOnDisk.hpp"
#include "LargeBoard.hpp"
#include "MinimumStatistic.hpp"
#include "autotrax/reader/BoardReader.hpp"
#include "operations/BoardChanges.hpp"

namespace {

void BM_ReadBoard(benchmark::State& state) {
  const std::string board = kelvane::bench::LargeBoard();
  for (auto _ : state) {
    const kelvane::BoardReading reading = kelvane::ReadBoard(board);
    benchmark::DoNotOptimize(reading.board.tracks.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(board.size()));
  state.counters["MB"] = static_cast<double>(board.size()) / 1e6;
}
BENCHMARK(BM_ReadBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// What any reading costs at the least: every byte looked at once.
void BM_CountLines(benchmark::State& state) {
  const std::string board = kelvane::bench::LargeBoard();
  for (auto _ : state) benchmark::DoNotOptimize(std::count(board.begin(), board.end(), '\n'));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(board.size()));
}
BENCHMARK(BM_CountLines)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// The file's bytes read at its size, as the least any opening costs.
std::string ReadBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0) throw std::runtime_error("cannot read " + path);
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  const ssize_t got = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (got != status.st_size) throw std::runtime_error("cannot read " + path);
  return bytes;
}

void BM_OpenBoard(benchmark::State& state) {
  const kelvane::bench::BoardOnDisk file(kelvane::bench::LargeBoard(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    const kelvane::BoardFile opened = kelvane::OpenBoard(file.Path());
    benchmark::DoNotOptimize(opened.board.tracks.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.Size()));
}
BENCHMARK(BM_OpenBoard)->Arg(200000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_ReadBoardBytes(benchmark::State& state) {
  const kelvane::bench::BoardOnDisk file(kelvane::bench::LargeBoard(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(ReadBytes(file.Path()).data());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.Size()));
}
BENCHMARK(BM_ReadBoardBytes)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

// The same file read line by line the simple way, each line into a
// std::string: the least a reader that looks at its lines one by one costs.
void BM_ReadBoardLines(benchmark::State& state) {
  const kelvane::bench::BoardOnDisk file(kelvane::bench::LargeBoard(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::ifstream in(file.Path(), std::ios::binary);
    std::string line;
    std::size_t bytes = 0;
    while (std::getline(in, line)) bytes += line.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.Size()));
}
BENCHMARK(BM_ReadBoardLines)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

// Records for a board of some 50 MB.
constexpr int kFiftyMegabytes = 1640000;

// An arc of eight tracks into the board, as kelvane-arc --into adds it: the
// board locked, checked, and replaced whole through a temporary file that is
// flushed to disk. The board is put back as it was between iterations.
void BM_IntoBoard(benchmark::State& state) {
  const kelvane::bench::BoardOnDisk file(kelvane::bench::LargeBoard(static_cast<int>(state.range(0))));
  const kelvane::BoardAdd add{{kelvane::ArcParameters{1000, 1000, 0, 90, 500, 8, 10, 1}, {}}};
  for (auto _ : state) {
    kelvane::AddShapeToBoard(file.Path(), add);
    state.PauseTiming();
    file.Restore();
    state.ResumeTiming();
  }
  state.counters["MB"] = static_cast<double>(file.Size()) / 1e6;
}
BENCHMARK(BM_IntoBoard)
    ->Arg(kFiftyMegabytes)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

// The same copy made durable, as `dd conv=fsync` makes it: written whole,
// then flushed to disk; --into replaces a board no less safely.
void BM_DurableCopyBoard(benchmark::State& state) {
  const kelvane::bench::BoardOnDisk file(kelvane::bench::LargeBoard(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    const std::string bytes = ReadBytes(file.Path());
    const int fd = ::open(file.CopyPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0 ||
        ::close(fd) != 0) {
      throw std::runtime_error("cannot copy to " + file.CopyPath());
    }
    state.PauseTiming();
    std::filesystem::remove(file.CopyPath());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DurableCopyBoard)
    ->Arg(kFiftyMegabytes)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

// The resident memory the process has, and the most it has had since the
// last ResetPeakMemory(), in bytes.
std::size_t StatusField(const char* name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(name)) return std::stoul(line.substr(std::string_view(name).size())) * 1024;
  }
  throw std::runtime_error(std::string("no ") + name + " in /proc/self/status");
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Open Board of a board of some 50 MB: the most memory it holds above what
// the process held before, against the board's size.
void BM_OpenBoardMemory(benchmark::State& state) {
  const kelvane::bench::BoardOnDisk file(kelvane::bench::LargeBoard(static_cast<int>(state.range(0))));
  std::size_t peakAbove = 0;
  for (auto _ : state) {
    ResetPeakMemory();
    const std::size_t before = StatusField("VmRSS:");
    {
      const kelvane::BoardFile opened = kelvane::OpenBoard(file.Path());
      benchmark::DoNotOptimize(opened.board.tracks.data());
      state.counters["held_MB"] = static_cast<double>(StatusField("VmRSS:") - before) / 1e6;
    }
    peakAbove = std::max(peakAbove, StatusField("VmHWM:") - before);
  }
  state.counters["board_MB"] = static_cast<double>(file.Size()) / 1e6;
  state.counters["peak_above_MB"] = static_cast<double>(peakAbove) / 1e6;
  state.counters["peak_per_board_byte"] = static_cast<double>(peakAbove) / static_cast<double>(file.Size());
}
// The most of the repetitions: those after the first may find memory freed
// before, which the first, as a window opening its first board, has not.
double Maximum(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

BENCHMARK(BM_OpenBoardMemory)
    ->Arg(kFiftyMegabytes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->ComputeStatistics("max", Maximum);

// The board's bytes read and written to a new file, without flushing it to
// disk: what --into cannot do with less.
void BM_CopyBoard(benchmark::State& state) {
  const kelvane::bench::BoardOnDisk file(kelvane::bench::LargeBoard(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    kelvane::bench::BoardOnDisk::WriteFile(file.CopyPath(), ReadBytes(file.Path()));
    state.PauseTiming();
    std::filesystem::remove(file.CopyPath());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyBoard)
    ->Arg(kFiftyMegabytes)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

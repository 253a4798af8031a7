// Reading a board of 200000 records (tracks, pads and vias on several
// layers, about 6 MB), against one plain pass over its bytes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "LargeBoard.hpp"
#include "MinimumStatistic.hpp"
#include "autotrax/BoardReader.hpp"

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

}  // namespace

// Reading a board of 200000 records (tracks, pads and vias on several
// layers, about 6 MB), against one plain pass over its bytes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "MinimumStatistic.hpp"
#include "autotrax/BoardReader.hpp"

namespace {

constexpr int kRecords = 200000;

// Two tracks to a pad and a via, as a routed board has them.
std::string LargeBoard() {
  std::string text = "PCB FILE 4\r\n";
  for (int i = 0; i < kRecords / 4; ++i) {
    const std::string x = std::to_string(1000 + (i % 500) * 40);
    const std::string y = std::to_string(1000 + (i / 500) * 40);
    const std::string layer = std::to_string(1 + i % 6);
    text += "FT\r\n" + x + " " + y + " " + x + " " + std::to_string(1000 + (i / 500) * 40 + 35) + " 12 " + layer + " 1\r\n";
    text += "FT\r\n" + x + " " + y + " " + std::to_string(1000 + (i % 500) * 40 + 35) + " " + y + " 10 " + layer + " 1\r\n";
    text += "FP " + x + " " + y + " 60 60 1 28 1 13\r\n" + std::to_string(1 + i % 8) + "\r\n";
    text += "FV\r\n" + x + " " + y + " 40 20\r\n";
  }
  return text + "ENDPCB\r\n";
}

void BM_ReadBoard(benchmark::State& state) {
  const std::string board = LargeBoard();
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
  const std::string board = LargeBoard();
  for (auto _ : state) benchmark::DoNotOptimize(std::count(board.begin(), board.end(), '\n'));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(board.size()));
}
BENCHMARK(BM_CountLines)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

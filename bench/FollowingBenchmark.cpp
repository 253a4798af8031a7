// Copper that follows a board, on a board of 200000 records: the routed
// board of LargeBoard.hpp in 190000 of them, and a chain of 10000 tracks
// winding over it in ten rows of 20 mil tracks joined by half circles of
// chords. A via fence along the whole chain, every via's clearance checked
// against the board's copper near it, and teardrops on every junction of
// the board's (its 50000 pads and vias each meet two tracks), each against
// opening the same board: made on the board as opened and indexed (the
// index built once for a reading, as the window's open to add does), and
// added to its file as kelvane-arc --into adds them (locked, read again,
// indexed, laid, replaced whole).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BoardOnDisk.hpp"
#include "LargeBoard.hpp"
#include "MinimumStatistic.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/BoardCopper.hpp"

namespace {

constexpr int kChainTracks = 10000;
constexpr int kRows = 10;
constexpr int kTracksInARow = 960;
constexpr int kChordsInATurn = kChainTracks / kRows - kTracksInARow;

// Ten rows between the board's rows of pads, 20 mil tracks along each, each
// row turning into the next by a half circle of 40 chords; the points
// rounded once, so that each track starts where the one before ended.
std::string Chain() {
  std::vector<std::pair<long long, long long>> points{{1010, 1020}};
  double x = 1010, y = 1020;
  for (int row = 0; row < kRows; ++row) {
    const double step = row % 2 == 0 ? 20 : -20;
    for (int k = 0; k < kTracksInARow; ++k) {
      x += step;
      points.emplace_back(std::llround(x), std::llround(y));
    }
    for (int k = 1; k <= kChordsInATurn; ++k) {
      const double angle = -std::numbers::pi / 2 + std::numbers::pi * k / kChordsInATurn;
      points.emplace_back(std::llround(x + (step > 0 ? 160 : -160) * std::cos(angle)),
                          std::llround(y + 160 + 160 * std::sin(angle)));
    }
    y += 320;
  }
  std::string text;
  for (std::size_t k = 1; k < points.size(); ++k) {
    text += "FT\r\n" + std::to_string(points[k].first) + " " + std::to_string(points[k].second) + " " +
            std::to_string(points[k - 1].first) + " " + std::to_string(points[k - 1].second) + " 6 1 1\r\n";
  }
  return text;
}

std::string FollowingBoard() {
  std::string board = kelvane::bench::LargeBoard(200000 - kChainTracks);
  board.insert(board.size() - std::string("ENDPCB\r\n").size(), Chain());
  return board;
}

const kelvane::bench::BoardOnDisk& File() {
  static const kelvane::bench::BoardOnDisk file(FollowingBoard());
  return file;
}

// As kelvane-arc makes them: a worker for each core.
kelvane::Request OnEveryCore(kelvane::Request request) {
  request.output.threads = std::max(1U, std::thread::hardware_concurrency());
  return request;
}

kelvane::Request Fence() {
  kelvane::FenceShape fence;
  fence.values.along = {1500, 1020};
  fence.values.diameter = 12;
  fence.values.drill = 6;
  fence.values.spacing = {20, 15, kelvane::FenceSide::Both};
  fence.values.clearance = 4;
  return OnEveryCore({fence, {}});
}

kelvane::Request Teardrops() {
  kelvane::TeardropShape drops;
  drops.values.clearance = 4;
  return OnEveryCore({drops, {}});
}

void BM_OpenFollowingBoard(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kelvane::OpenBoard(File().Path()).board.tracks.data());
  state.counters["records"] = 200000;
}
BENCHMARK(BM_OpenFollowingBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// The index an add of copper that follows the board makes once for its reading.
void BM_IndexFollowingBoard(benchmark::State& state) {
  const kelvane::BoardFile opened = kelvane::OpenBoard(File().Path());
  for (auto _ : state) benchmark::DoNotOptimize(kelvane::BoardIndex(opened.board));
}
BENCHMARK(BM_IndexFollowingBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void LaidOnOpenedBoard(benchmark::State& state, const kelvane::Request& request) {
  kelvane::BoardFile opened = kelvane::OpenBoard(File().Path());
  kelvane::IndexBoard(opened);
  std::size_t made = 0, leftOut = 0, followed = 0;
  for (auto _ : state) {
    const kelvane::ShapeRequest laid =
        kelvane::LaidOnBoard(request.shape, opened.board, *opened.index, request.output.threads);
    if (const auto* fence = std::get_if<kelvane::FenceShape>(&laid)) {
      made = fence->onBoard->vias.size();
      leftOut = fence->onBoard->leftOut.size();
      followed = fence->onBoard->runTracks;
    } else {
      const auto& drops = std::get<kelvane::TeardropShape>(laid);
      made = drops.onBoard->made;
      leftOut = drops.onBoard->skipped.size();
    }
  }
  state.counters["made"] = static_cast<double>(made);
  state.counters["left_out"] = static_cast<double>(leftOut);
  if (followed > 0) state.counters["run_tracks"] = static_cast<double>(followed);
}

void BM_FenceOnBoard(benchmark::State& state) { LaidOnOpenedBoard(state, Fence()); }
BENCHMARK(BM_FenceOnBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_TeardropsOnBoard(benchmark::State& state) { LaidOnOpenedBoard(state, Teardrops()); }
BENCHMARK(BM_TeardropsOnBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void AddedIntoBoard(benchmark::State& state, const kelvane::Request& request) {
  for (auto _ : state) {
    kelvane::AddShapeToBoard(File().Path(), {request});
    state.PauseTiming();
    File().Restore();
    state.ResumeTiming();
  }
}

void BM_FenceIntoBoard(benchmark::State& state) { AddedIntoBoard(state, Fence()); }
BENCHMARK(BM_FenceIntoBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_TeardropsIntoBoard(benchmark::State& state) { AddedIntoBoard(state, Teardrops()); }
BENCHMARK(BM_TeardropsIntoBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

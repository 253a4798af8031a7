// A bus of 64 tracks rounded together, and a meander that reaches a length,
// on a board of 200000 records: each added under its lock and in one write,
// and each worked out on the board already read; against Open Board of the
// same board.

#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>
#include <string>

#include "BoardOnDisk.hpp"
#include "LargeBoard.hpp"
#include "MinimumStatistic.hpp"
#include "operations/BoardAddLaying.hpp"
#include "operations/BoardChanges.hpp"
#include "operations/RequestReading.hpp"
#include "operations/ShapeText.hpp"

namespace {

constexpr int kBusTracks = 64;

// The large board, its tracks and pads as a routed board has them, with the
// bus beyond them: corner i at (30000 - 20 i, 30000 + 20 i), its legs down to
// Y 20000 and right to X 40000; and a straight track of 4000 mils.
std::string BoardWithBends() {
  std::string board = kelvane::bench::LargeBoard();
  std::string records;
  for (int i = 0; i < kBusTracks; ++i) {
    const std::string x = std::to_string(30000 - 20 * i), y = std::to_string(30000 + 20 * i);
    records += "FT\r\n" + x + " " + y + " " + x + " 20000 10 1 1\r\n";
    records += "FT\r\n40000 " + y + " " + x + " " + y + " 10 1 1\r\n";
  }
  records += "FT\r\n30000 50000 34000 50000 10 1 1\r\n";
  return board.insert(board.rfind("ENDPCB"), records);
}

kelvane::Request RequestOf(kelvane::ShapeKind kind, std::map<kelvane::RequestField, std::string> texts) {
  kelvane::ShapeDescription description;
  description.kind = kind;
  description.texts = std::move(texts);
  kelvane::RequestReading reading = kelvane::ReadRequest(description, {});
  if (reading.problem) throw std::runtime_error(reading.problem->reason);
  return *reading.request;
}

void AddAgainAndAgain(benchmark::State& state, const kelvane::Request& request) {
  const kelvane::bench::BoardOnDisk file(BoardWithBends());
  for (auto _ : state) {
    kelvane::AddShapeToBoard(file.Path(), {request});
    state.PauseTiming();
    file.Restore();
    state.ResumeTiming();
  }
}

kelvane::Request BusRequest() {
  return RequestOf(kelvane::ShapeKind::Bus,
                   {{kelvane::RequestField::Corner, "30010:29990"}, {kelvane::RequestField::Radius, "200"}});
}

kelvane::Request MeanderRequest() {
  return RequestOf(kelvane::ShapeKind::Meander,
                   {{kelvane::RequestField::Along, "32000:50000"}, {kelvane::RequestField::Length, "6000"}});
}

void BM_BusOnLargeBoard(benchmark::State& state) { AddAgainAndAgain(state, BusRequest()); }
BENCHMARK(BM_BusOnLargeBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_MeanderOnLargeBoard(benchmark::State& state) { AddAgainAndAgain(state, MeanderRequest()); }
BENCHMARK(BM_MeanderOnLargeBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// What any add to the same board costs: an arc of eight tracks, the board
// read, checked and replaced whole, flushed to disk.
void BM_ArcOnLargeBoard(benchmark::State& state) {
  AddAgainAndAgain(state, {kelvane::ArcParameters{1000, 1000, 0, 90, 500, 8, 10, 1}, {}});
}
BENCHMARK(BM_ArcOnLargeBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// The same worked out on the board as the window holds it once opened to
// add to: the bus picked and laid, its trims found, its text made; nothing
// read or written.
void LayAgainAndAgain(benchmark::State& state, const kelvane::Request& request) {
  const kelvane::bench::BoardOnDisk file(BoardWithBends());
  const kelvane::BoardFile opened = kelvane::OpenBoardToAdd(file.Path());
  for (auto _ : state) {
    const kelvane::LaidAdd laid = kelvane::LayAdd(request, opened);
    std::size_t bytes = 0;
    kelvane::MakeShapeText(laid.records, [&bytes](std::string_view chunk) { bytes += chunk.size(); });
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_BusLaid(benchmark::State& state) { LayAgainAndAgain(state, BusRequest()); }
BENCHMARK(BM_BusLaid)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_MeanderLaid(benchmark::State& state) { LayAgainAndAgain(state, MeanderRequest()); }
BENCHMARK(BM_MeanderLaid)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

// What the two are measured against: Open Board of the same board.
void BM_OpenBendsBoard(benchmark::State& state) {
  const kelvane::bench::BoardOnDisk file(BoardWithBends());
  for (auto _ : state) {
    const kelvane::BoardFile opened = kelvane::OpenBoard(file.Path());
    benchmark::DoNotOptimize(opened.board.tracks.data());
  }
}
BENCHMARK(BM_OpenBendsBoard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

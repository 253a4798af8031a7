// The partial-inductance sums of a coil of about 7700 filaments on one
// thread and on every processor, and of one with twice the chords: a
// 10-turn square spiral on each of 4 layers of a 1.6 mm board, joined by
// vias, as the coils are made, its apothem growing with the angle turned.

#include <benchmark/benchmark.h>

#include "MinimumStatistic.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "inductance/PartialInductance.hpp"

namespace {

using kelvane::Conductor;
using kelvane::Vector3;

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kMm = 1e-3L;
constexpr int kTurns = 10;
constexpr int kLayers = 4;
constexpr long double kBoard = 1.6L * kMm;
constexpr long double kPitch = 0.5L * kMm;
constexpr long double kInnerApothem = 2 * kMm;
constexpr kelvane::TrackSection kTrack{0.25L * kMm, 35e-6L};
constexpr kelvane::ViaSection kVia{0.15L * kMm};

// Point j of a layer: the angle going on from layer to layer, counter-
// clockwise, the apothem growing outward on even layers and shrinking
// inward on odd ones, so that the current turns one way throughout.
Vector3 SpiralPoint(int layer, int j, int chordsPerTurn) {
  const int chords = kTurns * chordsPerTurn;
  const int fromInside = layer % 2 == 0 ? j : chords - j;
  const long double angle = 2 * kPi * j / chordsPerTurn;
  const long double apothem = kInnerApothem + kPitch * fromInside / chordsPerTurn;
  const long double radius = apothem / std::max(std::abs(std::cos(angle)), std::abs(std::sin(angle)));
  return {radius * std::cos(angle), radius * std::sin(angle), kBoard * layer / (kLayers - 1)};
}

// Each layer from where the one before stopped, through a via.
std::vector<Conductor> SquareCoil(int chordsPerTurn) {
  std::vector<Conductor> path;
  const int chords = kTurns * chordsPerTurn;
  Vector3 previous = SpiralPoint(0, 0, chordsPerTurn);
  for (int layer = 0; layer < kLayers; ++layer) {
    const Vector3 start{previous.x, previous.y, SpiralPoint(layer, 0, chordsPerTurn).z};
    if (layer > 0) path.push_back({previous, start, kVia});
    previous = start;
    for (int j = 1; j <= chords; ++j) {
      const Vector3 next = SpiralPoint(layer, j, chordsPerTurn);
      path.push_back({previous, next, kTrack});
      previous = next;
    }
  }
  return path;
}

void CoilInductance(benchmark::State& state, int chordsPerTurn) {
  const std::vector<Conductor> coil = SquareCoil(chordsPerTurn);
  const auto threads = static_cast<unsigned>(state.range(0));
  const kelvane::PartialInductanceModel model;
  long double henries = 0;
  for (auto _ : state) {
    henries = kelvane::InductanceOf(coil, model, threads);
    benchmark::DoNotOptimize(henries);
  }
  const auto filaments = static_cast<std::int64_t>(coil.size() - (kLayers - 1)) * model.filamentsAcross + kLayers - 1;
  state.SetItemsProcessed(state.iterations() * filaments * (filaments + 1) / 2);
  state.counters["uH"] = static_cast<double>(henries * 1e6L);
}

void BM_CoilInductance(benchmark::State& state) { CoilInductance(state, 64); }
void BM_CoilInductanceTwiceTheChords(benchmark::State& state) { CoilInductance(state, 128); }

// threads:0 is one for each processor.
BENCHMARK(BM_CoilInductance)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", kelvane::bench::Minimum);
BENCHMARK(BM_CoilInductanceTwiceTheChords)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

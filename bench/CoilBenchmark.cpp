// A coil's figures as a user asks for them: the inductance of a 10-turn,
// 4-layer rounded square coil worked out from its copper, and the same coil
// found for a target inductance.

#include <benchmark/benchmark.h>

#include "MinimumStatistic.hpp"

#include <algorithm>
#include <string_view>
#include <thread>

#include "operations/CoilFigures.hpp"
#include "operations/ShapeText.hpp"
#include "shapes/CoilLayout.hpp"

namespace {

using kelvane::CoilOutline;
using kelvane::CoilParameters;

// 2 mm from the centre, 0.5 mm a turn, 0.25 mm wide, in mils; four sides and
// 60 corner chords a turn.
CoilParameters SquareCoil() {
  CoilParameters coil;
  coil.innerRadius = 80;
  coil.pitch = 20;
  coil.turns = 10;
  coil.width = 10;
  coil.pointsPerTurn = 60;
  coil.outline = CoilOutline::Square;
  coil.rounding = 20;
  coil.layers = {1, 2, 3, 6};
  coil.via = {24, 12};
  return coil;
}

kelvane::FigureWork WorkOn(unsigned threads) { return {10, 1, threads}; }

void BM_SquareCoilInductance(benchmark::State& state) {
  const CoilParameters coil = SquareCoil();
  const kelvane::CoilLayout layout = kelvane::LayOutCoil(coil);
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(kelvane::WorkedOutInductance(coil, layout, WorkOn(threads)));
}

// The turns found for the inductance the 10 turns have, on as many threads
// as BM_SquareCoilInductance of the same argument (0: one a processor, as
// kelvane-arc runs).
void BM_SquareCoilForItsInductance(benchmark::State& state) {
  CoilParameters coil = SquareCoil();
  const auto henries = kelvane::WorkedOutInductance(coil, kelvane::LayOutCoil(coil), WorkOn(0));
  coil.target = kelvane::CoilTarget{*henries, coil.innerRadius + coil.pitch * 20};
  kelvane::OutputOptions output;
  output.threads =
      state.range(0) == 0 ? std::max(1U, std::thread::hardware_concurrency()) : static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    const kelvane::MadeShape made = kelvane::MakeShapeText({coil, output}, [](std::string_view) {});
    benchmark::DoNotOptimize(made.coil);
  }
}

BENCHMARK(BM_SquareCoilInductance)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", kelvane::bench::Minimum);
BENCHMARK(BM_SquareCoilForItsInductance)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

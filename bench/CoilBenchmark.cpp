// A coil's figures and text as a user asks for them: the inductance of a
// 10-turn, 4-layer rounded square coil worked out from its copper, the same
// coil found for a target inductance, and a coil's text of about two
// million points on one thread and on every processor, for each outline.

#include <benchmark/benchmark.h>

#include "MinimumStatistic.hpp"

#include <cstdint>
#include <string>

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

// The turns found for the inductance the 10 turns have.
void BM_SquareCoilForItsInductance(benchmark::State& state) {
  CoilParameters coil = SquareCoil();
  const auto henries = kelvane::WorkedOutInductance(coil, kelvane::LayOutCoil(coil), WorkOn(0));
  coil.target = kelvane::CoilTarget{*henries, coil.innerRadius + coil.pitch * 20};
  for (auto _ : state) {
    const kelvane::MadeShape made = kelvane::MakeShapeText({coil, {}}, [](std::string_view) {});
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
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", kelvane::bench::Minimum);

// About two million points on two layers, whatever the outline: the
// circle's chords, or a rounded polygon's corners' chords.
CoilParameters LongCoil(CoilOutline outline) {
  CoilParameters coil;
  coil.centreX = 20000;
  coil.centreY = 20000;
  coil.innerRadius = 1000;
  coil.halfHeight = 700;
  coil.pitch = 20;
  coil.turns = 50;
  coil.width = 10;
  coil.pointsPerTurn = 20000;
  coil.outline = outline;
  coil.rounding = outline == CoilOutline::Circle ? 0 : 100;
  coil.layers = {1, 6};
  coil.via = {24, 12};
  return coil;
}

std::string CoilText(const CoilParameters& coil, unsigned threads) {
  kelvane::Request request{coil, {}};
  request.output.threads = threads;
  std::string text;
  kelvane::MakeShapeText(request, [&text](std::string_view bytes) { text.append(bytes); });
  return text;
}

// threads:0 is one for each processor; the bytes checked against one thread's.
void BM_CoilText(benchmark::State& state) {
  const CoilParameters coil = LongCoil(static_cast<CoilOutline>(state.range(0)));
  const auto threads = static_cast<unsigned>(state.range(1));
  const std::string once = CoilText(coil, 1);
  std::string text;
  for (auto _ : state) {
    text = CoilText(coil, threads);
    benchmark::DoNotOptimize(text.data());
  }
  if (text != once) state.SkipWithError("the text differs from one thread's");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_CoilText)
    ->ArgNames({"outline", "threads"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

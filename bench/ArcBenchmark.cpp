// Generation with its PCB text against the floor of that work, the extended
// sine-cosine of the same angles.

#include <benchmark/benchmark.h>

#include "MinimumStatistic.hpp"

#include <string>
#include <vector>

#include "arc/ArcGenerator.hpp"
#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/writer/PcbText.hpp"

namespace {

kelvane::ArcParameters BenchmarkArc(std::int32_t points) { return {1000, 1000, -30, 300, 500, points, 10, 1}; }

void BM_Generate(benchmark::State& state) {
  const kelvane::ArcParameters arc = BenchmarkArc(static_cast<std::int32_t>(state.range(0)));
  std::string text;
  for (auto _ : state) {
    text.clear();
    kelvane::PcbTextWriter pcb(text, kelvane::kPcbLineEnd);
    pcb.Begin();
    kelvane::GenerateArc(arc, [&](const kelvane::TrackSegment& track) { pcb.Track(track); });
    pcb.End();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * (arc.points + 1));
}
BENCHMARK(BM_Generate)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

void BM_SinCos(benchmark::State& state) {
  const kelvane::ArcParameters arc = BenchmarkArc(static_cast<std::int32_t>(state.range(0)));
  std::vector<kelvane::Extended> radians;
  const kelvane::Extended step = (arc.endAngle - arc.startAngle) / arc.points;
  for (std::int64_t i = 0; i <= arc.points; ++i) {
    radians.push_back((step * static_cast<kelvane::Extended>(i) + arc.startAngle) / 360 * 6.283185307179586476925L);
  }
  for (auto _ : state) {
    for (kelvane::Extended r : radians) {
      kelvane::Extended sine = 0;
      kelvane::Extended cosine = 0;
      ::sincosl(r, &sine, &cosine);
      benchmark::DoNotOptimize(sine);
      benchmark::DoNotOptimize(cosine);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(radians.size()));
}
BENCHMARK(BM_SinCos)->Arg(100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kelvane::bench::Minimum);

}  // namespace

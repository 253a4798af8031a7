#include "inductance/ConductorPair.hpp"

#include <cstddef>

#include "inductance/FilamentMutual.hpp"

namespace kelvane {

namespace {

Filament Shifted(const Filament& f, const Vector3& by) { return {f.start + by, f.end + by}; }

}  // namespace

long double ConductorMutual(const ConductorFilaments& a, const ConductorFilaments& b) {
  const bool oneRun = a.run == b.run;
  long double sum = 0;
  for (std::size_t i = 0; i < a.filaments.size(); ++i) {
    const SharedFilament& p = a.filaments[i];
    for (std::size_t j = 0; j < b.filaments.size(); ++j) {
      const SharedFilament& q = b.filaments[j];
      const Filament other = oneRun && i == j ? Shifted(q.line, q.gmd * b.offRun) : q.line;
      sum += p.share * q.share * MutualInductance(p.line, other);
    }
  }
  return sum;
}

}  // namespace kelvane

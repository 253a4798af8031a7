#include "inductance/PartialInductance.hpp"

#include <vector>

#include "inductance/BlockSums.hpp"
#include "inductance/ConductorFilaments.hpp"
#include "inductance/FilamentMutual.hpp"
#include "inductance/PairBlocks.hpp"
#include "inductance/ParallelFilaments.hpp"

namespace kelvane {

namespace {

long double LengthOf(const Filament& f) { return Norm(f.end - f.start); }

// Row i of the pairs: its own partial self-inductance, then each mutual
// inductance with a filament after it twice, for M_ij and M_ji.
long double RowSum(const std::vector<SharedFilament>& filaments, std::size_t i) {
  const SharedFilament& a = filaments[i];
  long double mutuals = 0;
  for (std::size_t j = i + 1; j < filaments.size(); ++j) {
    mutuals += filaments[j].share * MutualInductance(a.line, filaments[j].line);
  }
  return a.share * (a.share * FilamentSelfInductance(LengthOf(a.line), a.gmd) + 2 * mutuals);
}

}  // namespace

long double InductanceOf(std::span<const Conductor> path, const PartialInductanceModel& model, unsigned threads) {
  const std::vector<SharedFilament> filaments = FilamentsOf(path, model.filamentsAcross);
  const std::vector<std::size_t> rows = PairBlockRows(filaments.size());
  return SumOfBlocks(threads, rows.size() - 1, [&](std::size_t block) {
    long double sum = 0;
    for (std::size_t i = rows[block]; i < rows[block + 1]; ++i) sum += RowSum(filaments, i);
    return sum;
  });
}

}  // namespace kelvane

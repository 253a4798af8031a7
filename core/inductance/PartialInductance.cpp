#include "inductance/PartialInductance.hpp"

#include <vector>

#include "inductance/BlockSums.hpp"
#include "inductance/ConductorFilaments.hpp"
#include "inductance/ConductorPair.hpp"
#include "inductance/PairBlocks.hpp"

namespace kelvane {

namespace {

// Row i of the pairs: conductor i with itself, then with each conductor
// after it twice, for its filaments' M_ij and M_ji.
long double RowSum(const std::vector<ConductorFilaments>& conductors, std::size_t i) {
  long double mutuals = 0;
  for (std::size_t j = i + 1; j < conductors.size(); ++j) mutuals += ConductorMutual(conductors[i], conductors[j]);
  return ConductorMutual(conductors[i], conductors[i]) + 2 * mutuals;
}

}  // namespace

long double InductanceOf(std::span<const Conductor> path, const PartialInductanceModel& model, unsigned threads) {
  const std::vector<ConductorFilaments> conductors = FilamentsOf(path, model.filamentsAcross);
  const std::vector<std::size_t> rows = PairBlockRows(conductors.size());
  return SumOfBlocks(threads, rows.size() - 1, [&](std::size_t block) {
    long double sum = 0;
    for (std::size_t i = rows[block]; i < rows[block + 1]; ++i) sum += RowSum(conductors, i);
    return sum;
  });
}

}  // namespace kelvane

#include "inductance/PartialInductance.hpp"

#include <vector>

#include "inductance/BlockSums.hpp"
#include "inductance/ConductorFilaments.hpp"
#include "inductance/ConductorPair.hpp"
#include "inductance/FarPairs.hpp"
#include "inductance/PairBlocks.hpp"

namespace kelvane {

namespace {

struct SplitPath {
  std::vector<ConductorFilaments> conductors;
  std::vector<ConductorOutline> outlines;
};

// Row i of the pairs: conductor i with itself, then with each conductor
// after it twice, for its filaments' M_ij and M_ji.
long double RowSum(const SplitPath& path, std::size_t i, FarPairs& far) {
  far.StartRow(path.outlines[i]);
  long double near = 0;
  for (std::size_t j = i + 1; j < path.conductors.size(); ++j) {
    if (!far.Take(path.outlines[j])) near += ConductorMutual(path.conductors[i], path.conductors[j]);
  }
  return ConductorMutual(path.conductors[i], path.conductors[i]) + 2 * (near + far.Sum());
}

}  // namespace

long double InductanceOf(std::span<const Conductor> path, const PartialInductanceModel& model, unsigned threads) {
  SplitPath split{FilamentsOf(path, model.filamentsAcross), {}};
  for (const ConductorFilaments& conductor : split.conductors) split.outlines.push_back(OutlineOf(conductor));
  const std::vector<std::size_t> rows = PairBlockRows(split.conductors.size());
  return SumOfBlocks(threads, rows.size() - 1, [&, far = FarPairs()](std::size_t block) mutable {
    long double sum = 0;
    for (std::size_t i = rows[block]; i < rows[block + 1]; ++i) sum += RowSum(split, i, far);
    return sum;
  });
}

}  // namespace kelvane

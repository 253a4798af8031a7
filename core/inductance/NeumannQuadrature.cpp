#include "inductance/NeumannQuadrature.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "inductance/GaussLegendre.hpp"

namespace kelvane {

void AddNodes(const std::vector<BasicVector3<double>>& middles, const BasicVector3<double>& half, double scale, int n,
              bool onStrands, QuadratureNodes& nodes) {
  const std::span<const GaussNode> rule = GaussLegendreRule(n);
  std::size_t i = nodes.count;
  nodes.count += middles.size() * rule.size();
  if (nodes.x.size() < nodes.count) {
    const std::size_t room = std::max(nodes.count, 2 * nodes.x.size());
    for (auto* column : {&nodes.x, &nodes.y, &nodes.z, &nodes.weight, &nodes.across}) column->resize(room);
  }
  for (std::size_t k = 0; k < middles.size(); ++k) {
    for (const GaussNode& node : rule) {
      nodes.x[i] = middles[k].x + node.x * half.x;
      nodes.y[i] = middles[k].y + node.x * half.y;
      nodes.z[i] = middles[k].z + node.x * half.z;
      nodes.weight[i] = scale * node.weight;
      nodes.across[i] = onStrands ? static_cast<double>(k) : -1;
      ++i;
    }
  }
}

// Built for processors with AVX2 as well, picked when the program starts:
// four nodes at a time where two without, by the same operations in the
// same order, and so to the same bits.
__attribute__((target_clones("avx2", "default"))) long double NeumannSum(const QuadratureNodes& a,
                                                                         const QuadratureNodes& b, double squareGmd,
                                                                         std::vector<double>& sums) {
  const std::size_t m = b.count;
  sums.assign(m, 0);
  // Sums by j, not one sum, so that the inner loop carries no sum from one
  // node to the next and runs several nodes at a time, in an order that
  // is the same on every thread.
  for (std::size_t i = 0; i < a.count; ++i) {
    const double x = a.x[i];
    const double y = a.y[i];
    const double z = a.z[i];
    const double across = a.across[i];
    const double weight = a.weight[i];
    for (std::size_t j = 0; j < m; ++j) {
      const double dx = x - b.x[j];
      const double dy = y - b.y[j];
      const double dz = z - b.z[j];
      const double strand = across == b.across[j] ? squareGmd : 0;
      sums[j] += weight / std::sqrt(dx * dx + dy * dy + dz * dz + strand);
    }
  }
  long double sum = 0;
  for (std::size_t j = 0; j < m; ++j) sum += b.weight[j] * sums[j];
  return sum;
}

}  // namespace kelvane

#include "inductance/PairBlocks.hpp"

#include <algorithm>

namespace kelvane {

std::vector<std::size_t> PairBlockRows(std::size_t n) {
  const std::size_t blocks = std::min(n, kPairBlocks);
  const long double pairs = 0.5L * static_cast<long double>(n) * static_cast<long double>(n + 1);
  std::vector<std::size_t> rows{0};
  long double before = 0;  // pairs in the rows above row i
  for (std::size_t i = 0; i < n && rows.size() < blocks; ++i) {
    before += static_cast<long double>(n - i);
    if (before >= pairs * static_cast<long double>(rows.size()) / static_cast<long double>(blocks)) {
      rows.push_back(i + 1);
    }
  }
  if (rows.back() != n) rows.push_back(n);
  return rows;
}

}  // namespace kelvane

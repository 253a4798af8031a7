#pragma once

// Gauss-Legendre rules on [-1, 1]: n nodes that integrate every polynomial
// of degree up to 2n - 1 exactly.

#include <span>

namespace kelvane {

struct GaussNode {
  double x = 0;
  double weight = 0;
};

inline constexpr int kMostGaussNodes = 8;

// The rule of n nodes, 1 <= n <= kMostGaussNodes, from -1 to 1.
std::span<const GaussNode> GaussLegendreRule(int n);

}  // namespace kelvane

#pragma once

// Neumann's integral of 1 / R over filaments far enough apart for Gauss-
// Legendre rules along each, in double: the nodes of one conductor's
// filaments against those of many others at once.

#include <cstddef>
#include <vector>

#include "inductance/Vector3.hpp"

namespace kelvane {

// The nodes in columns, for loops the compiler can vectorise: where each
// lies, its weight and the place across its conductor of the filament it
// is on (-1 for none of the strands counted). The columns keep their room
// when cleared; the first `count` rows are in use.
struct QuadratureNodes {
  std::size_t count = 0;
  std::vector<double> x;
  std::vector<double> y;
  std::vector<double> z;
  std::vector<double> weight;
  std::vector<double> across;
};

// Adds the n-point rule's nodes along each filament from middle - half to
// middle + half, the filaments in their order across, each weighted by
// `scale` times the rule's weight, and on its strand where `onStrands`.
void AddNodes(const std::vector<BasicVector3<double>>& middles, const BasicVector3<double>& half, double scale, int n,
              bool onStrands, QuadratureNodes& nodes);

// The sum over the nodes i of a and j of b of W_i W_j / sqrt(R_ij^2 + c),
// c `squareGmd` where i and j lie at one place across on the strands and
// so on one strand, 0 otherwise. `sums` is room for the sums by j.
long double NeumannSum(const QuadratureNodes& a, const QuadratureNodes& b, double squareGmd, std::vector<double>& sums);

}  // namespace kelvane

#pragma once

// Two conductors far apart for their lengths, their filaments' mutual
// inductances summed by Gauss-Legendre rules along each instead of the
// closed forms: Neumann's integrand 1 / R is then smooth along both, and
// the rules converge fast, with no digits lost to cancellation.

#include <array>
#include <cstddef>
#include <vector>

#include "inductance/ConductorFilaments.hpp"
#include "inductance/GaussLegendre.hpp"
#include "inductance/NeumannQuadrature.hpp"

namespace kelvane {

// A conductor as the far pairs see it, in double.
struct ConductorOutline {
  std::vector<BasicVector3<double>> middles;  // of its filaments, side by side
  BasicVector3<double> half;                  // from a filament's middle to its end
  BasicVector3<double> centre;
  double halfLength = 0;
  double reach = 0;  // from its centre to the farthest end of a filament
  double share = 1;
  double squareGmd = 0;
  std::size_t run = 0;
};

ConductorOutline OutlineOf(const ConductorFilaments& conductor);

// The relative error that each rule, along one conductor of a pair, is
// held within: the quadrature's error shrinks as rho^-2n, rho = t +
// sqrt(t^2 + 1) the largest Bernstein ellipse about the conductor that
// the other leaves free, t its distance over the conductor's half-length
// (Trefethen, "Is Gauss quadrature better than Clenshaw-Curtis?", SIAM
// Review 50(1), 2008); 4 rho^-2n bounds it for every pair the tests draw.
inline constexpr double kFarPairError = 1e-11;

// The pairs of one conductor with those after it that lie far from it,
// gathered by the rule they need along it, so that its nodes meet theirs
// in a few long loops.
class FarPairs {
 public:
  // From here on the pairs are those of `a`, which outlives them.
  void StartRow(const ConductorOutline& a);
  void StartRow(const ConductorOutline&& a) = delete;

  // Takes on b's pair with a where they lie far enough apart for rules of
  // at most kMostGaussNodes nodes to keep within kFarPairError each, and
  // returns whether it did.
  bool Take(const ConductorOutline& b);

  // The sum over the pairs taken since StartRow, over the filaments i of
  // a and j of the other, of s_i s_j M_ij.
  long double Sum();

 private:
  const ConductorOutline* a_ = nullptr;
  // By the nodes of the rule along a: a's nodes and those of the others.
  std::array<QuadratureNodes, kMostGaussNodes + 1> aNodes_;
  std::array<QuadratureNodes, kMostGaussNodes + 1> othersNodes_;
  std::vector<double> sums_;
};

}  // namespace kelvane

#include "inductance/FarPairs.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "inductance/MagneticConstant.hpp"

namespace kelvane {

namespace {

// The least distance over half-length at which n nodes keep within
// kFarPairError: 4 rho^-2n = kFarPairError, asinh t = ln rho.
const std::array<double, kMostGaussNodes + 1> kFarEnough = [] {
  std::array<double, kMostGaussNodes + 1> least{};
  for (int n = 1; n <= kMostGaussNodes; ++n) least[n] = std::sinh(std::log(4 / kFarPairError) / (2 * n));
  return least;
}();

// The fewest nodes along a conductor of `halfLength` whose pair lies
// `apart` beyond both, or 0 where even the most would not do.
int NodesFor(double apart, double halfLength) {
  const double t = apart / halfLength;
  for (int n = 1; n <= kMostGaussNodes; ++n) {
    if (t >= kFarEnough[n]) return n;
  }
  return 0;
}

}  // namespace

ConductorOutline OutlineOf(const ConductorFilaments& conductor) {
  ConductorOutline outline;
  BasicVector3<double> sum;
  for (const SharedFilament& filament : conductor.filaments) {
    outline.middles.push_back(Converted<double>(0.5L * (filament.line.start + filament.line.end)));
    sum = sum + outline.middles.back();
  }
  const SharedFilament& first = conductor.filaments.front();
  outline.half = Converted<double>(0.5L * (first.line.end - first.line.start));
  outline.centre = (1.0 / static_cast<double>(outline.middles.size())) * sum;
  outline.halfLength = Norm(outline.half);
  for (const BasicVector3<double>& middle : outline.middles) {
    const BasicVector3<double> aside = middle - outline.centre;
    outline.reach = std::max(outline.reach, std::sqrt(Dot(aside, aside) + outline.halfLength * outline.halfLength));
  }
  outline.share = static_cast<double>(first.share);
  outline.squareGmd = static_cast<double>(first.gmd * first.gmd);
  outline.run = conductor.run;
  return outline;
}

void FarPairs::StartRow(const ConductorOutline& a) {
  a_ = &a;
  for (QuadratureNodes& nodes : othersNodes_) nodes.count = 0;
  for (int n = 1; n <= kMostGaussNodes; ++n) {
    aNodes_[n].count = 0;
    AddNodes(a.middles, a.half, a.share, n, true, aNodes_[n]);
  }
}

bool FarPairs::Take(const ConductorOutline& b) {
  const ConductorOutline& a = *a_;
  const double apart = Norm(b.centre - a.centre) - a.reach - b.reach;
  if (!(apart > 0)) return false;
  const int nodesA = NodesFor(apart, a.halfLength);
  const int nodesB = NodesFor(apart, b.halfLength);
  if (nodesA == 0 || nodesB == 0) return false;
  // dl_a . dl_b over the rules on [-1, 1]: the half-lengths' product and
  // the cosine between them, 0 for a via and a track.
  const double alongBoth = Dot(a.half, b.half);
  if (alongBoth != 0) AddNodes(b.middles, b.half, b.share * alongBoth, nodesB, a.run == b.run, othersNodes_[nodesA]);
  return true;
}

long double FarPairs::Sum() {
  long double sum = 0;
  for (int n = 1; n <= kMostGaussNodes; ++n) {
    if (othersNodes_[n].count > 0) sum += NeumannSum(aNodes_[n], othersNodes_[n], a_->squareGmd, sums_);
  }
  return kMagneticConstantOver4Pi * sum;
}

}  // namespace kelvane

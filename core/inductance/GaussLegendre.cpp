#include "inductance/GaussLegendre.hpp"

#include <array>
#include <cstddef>

namespace kelvane {

namespace {

// The nodes from the largest down to 0 or the last above it, as
// Abramowitz and Stegun tabulate them (Table 25.4), to 20 places.
constexpr GaussNode kOne[] = {{0, 2}};
constexpr GaussNode kTwo[] = {{0.57735026918962576451, 1}};
constexpr GaussNode kThree[] = {{0.77459666924148337704, 0.55555555555555555556}, {0, 0.88888888888888888889}};
constexpr GaussNode kFour[] = {{0.86113631159405257522, 0.34785484513745385737},
                               {0.33998104358485626480, 0.65214515486254614263}};
constexpr GaussNode kFive[] = {{0.90617984593866399280, 0.23692688505618908751},
                               {0.53846931010568309104, 0.47862867049936646804},
                               {0, 0.56888888888888888889}};
constexpr GaussNode kSix[] = {{0.93246951420315202781, 0.17132449237917034504},
                              {0.66120938646626451366, 0.36076157304813860757},
                              {0.23861918608319690863, 0.46791393457269104739}};
constexpr GaussNode kSeven[] = {{0.94910791234275852453, 0.12948496616886969327},
                                {0.74153118559939443986, 0.27970539148927666790},
                                {0.40584515137739716691, 0.38183005050511894495},
                                {0, 0.41795918367346938776}};
constexpr GaussNode kEight[] = {{0.96028985649753623168, 0.10122853629037625915},
                                {0.79666647741362673959, 0.22238103445337447054},
                                {0.52553240991632898582, 0.31370664587788728734},
                                {0.18343464249564980494, 0.36268378337836198297}};

constexpr std::span<const GaussNode> kHalves[] = {kOne, kTwo, kThree, kFour, kFive, kSix, kSeven, kEight};

using Rule = std::array<GaussNode, kMostGaussNodes>;

// Each node below 0 mirrors one above it.
constexpr Rule Whole(int n) {
  const std::span<const GaussNode> half = kHalves[n - 1];
  Rule rule{};
  for (std::size_t k = 0; k < half.size(); ++k) {
    rule[k] = {-half[k].x, half[k].weight};
    rule[static_cast<std::size_t>(n) - 1 - k] = half[k];
  }
  return rule;
}

constexpr auto kRules = [] {
  std::array<Rule, kMostGaussNodes> rules{};
  for (int n = 1; n <= kMostGaussNodes; ++n) rules[static_cast<std::size_t>(n) - 1] = Whole(n);
  return rules;
}();

}  // namespace

std::span<const GaussNode> GaussLegendreRule(int n) {
  return std::span<const GaussNode>(kRules[static_cast<std::size_t>(n) - 1]).first(static_cast<std::size_t>(n));
}

}  // namespace kelvane

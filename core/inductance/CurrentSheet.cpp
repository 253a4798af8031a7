#include "inductance/CurrentSheet.hpp"

#include <cmath>
#include <stdexcept>

#include "inductance/MagneticConstant.hpp"

namespace kelvane {

namespace {

struct Coefficients {
  long double c1, c2, c3, c4;
};

// Table II of the paper, in the order of SpiralOutline.
constexpr Coefficients kTableII[] = {
    {1.27L, 2.07L, 0.18L, 0.13L},  // square
    {1.09L, 2.23L, 0.00L, 0.17L},  // hexagon
    {1.07L, 2.29L, 0.00L, 0.19L},  // octagon
    {1.00L, 2.46L, 0.00L, 0.20L},  // circle
};

void Check(const PlanarSpiral& spiral) {
  if (!(spiral.turns > 0) || !(spiral.width > 0) || !(spiral.outerDiameter > 0)) {
    throw std::invalid_argument("a spiral's turns, width and outer diameter are more than 0");
  }
  if (!(spiral.spacing >= 0) || !(spiral.innerDiameter >= 0)) {
    throw std::invalid_argument("a spiral's spacing and inner diameter are 0 or more");
  }
  if (!(spiral.innerDiameter < spiral.outerDiameter)) {
    throw std::invalid_argument("a spiral's inner diameter is less than its outer");
  }
}

}  // namespace

CurrentSheetEstimate CurrentSheetInductance(const PlanarSpiral& spiral) {
  Check(spiral);
  const auto [c1, c2, c3, c4] = kTableII[static_cast<int>(spiral.outline)];
  const long double n = spiral.turns;
  const long double average = (spiral.outerDiameter + spiral.innerDiameter) / 2;
  const long double fill =
      (spiral.outerDiameter - spiral.innerDiameter) / (spiral.outerDiameter + spiral.innerDiameter);
  const long double henries =
      kMagneticConstant * n * n * average * c1 / 2 * (std::log(c2 / fill) + c3 * fill + c4 * fill * fill);
  return {henries, spiral.spacing <= 3 * spiral.width};
}

}  // namespace kelvane

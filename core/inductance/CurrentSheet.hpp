#pragma once

// The current-sheet expression of Mohan, Hershenson, Boyd and Lee ("Simple
// Accurate Expressions for Planar Spiral Inductances", IEEE JSSC 34(10),
// 1999) for a spiral on one layer, its sides taken as sheets of even
// current:
//   L = mu0 n^2 d_avg c1 / 2 (ln(c2 / rho) + c3 rho + c4 rho^2),
// d_avg = (d_out + d_in) / 2 and the fill ratio rho = (d_out - d_in) /
// (d_out + d_in), with the coefficients of their Table II for its outline.

namespace kelvane {

enum class SpiralOutline { Square, Hexagon, Octagon, Circle };

// A spiral as the authors give one: n turns of a track w wide, s apart, its
// winding from d_in across its inner edges to d_out across its outer ones
// (metres), across opposite sides for the polygons.
struct PlanarSpiral {
  SpiralOutline outline = SpiralOutline::Circle;
  long double turns = 0;
  long double outerDiameter = 0;
  long double innerDiameter = 0;
  long double width = 0;
  long double spacing = 0;
};

struct CurrentSheetEstimate {
  long double henries = 0;
  // Spacing no more than 3 widths, where the authors found the expression
  // within 8 % of their field solver; its error grows as s / w does beyond.
  bool withinStatedRange = false;
};

// Throws std::invalid_argument for turns, a width or an outer diameter not
// more than 0, a spacing or an inner diameter less than 0, or an inner
// diameter not less than the outer.
CurrentSheetEstimate CurrentSheetInductance(const PlanarSpiral& spiral);

}  // namespace kelvane

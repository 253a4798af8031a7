#pragma once

// Where a coil's layers run and meet: each layer's run along the spiral, the
// vias between them and the two ends. A via stands on the ray from the
// centre through the point where its layers leave the spiral, a lead from
// each layer to it: inside the innermost turn or outside the outermost, as
// near as the turns' own gap allows, and clear by that gap of every track,
// every other via and the way out from each end. Where vias would meet, the
// outward layer before them runs on a few whole degrees more.

#include <cstdint>
#include <optional>
#include <vector>

#include "shapes/Coil.hpp"
#include "shapes/CoilPath.hpp"

namespace kelvane {

struct CoilLayer {
  std::int32_t layer = 0;
  SpiralRun run;
  std::optional<MilPoint> viaBefore, viaAfter;
};

struct CoilVia {
  MilPoint at;
  std::int32_t fromLayer = 0;
  std::int32_t toLayer = 0;
  bool inside = true;  // the innermost turn, or outside the outermost
};

struct CoilEnd {
  MilPoint at;
  std::int32_t layer = 0;
  bool outer = false;
};

struct CoilLayout {
  SpiralShape shape;
  std::int32_t chordsPerTurn = 0;  // the circle's
  std::vector<CoilLayer> layers;
  std::vector<CoilVia> vias;
  CoilEnd start, finish;
  Extended leadAngle = 0;

  LayerPath PathOf(std::size_t layer) const;
};

// Lays out a coil that ProblemOf lets be made; throws CoilRefused where its
// vias or ends do not fit, and FloatingPointError where a point cannot be
// formed.
CoilLayout LayOutCoil(const CoilParameters& coil);

// The largest coordinate, X or Y, of any point or via written: the
// outermost turn's, as the spiral grows.
Extended FarthestCoordinate(const CoilLayout& layout);

}  // namespace kelvane

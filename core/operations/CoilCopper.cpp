#include "operations/CoilCopper.hpp"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

constexpr Extended kMetresPerMil = 25.4e-6L;

Extended OnGrid(Extended mils, Extended grid) { return std::rint(mils / grid) * grid * kMetresPerMil; }

Extended DepthOf(const std::vector<CoilLayerFigure>& layers, std::int32_t layer) {
  const auto found = std::ranges::find(layers, layer, &CoilLayerFigure::layer);
  return -found->depth * kMetresPerMil;
}

Vector3 At(const MilPoint& point, Extended z, Extended grid) {
  return {OnGrid(point.x, grid), OnGrid(point.y, grid), z};
}

// The plated barrel of a via carries its current: of the drill's radius,
// or of its pad's where it has no drill.
ViaSection BarrelOf(const ViaSize& via) { return {(via.drill > 0 ? via.drill : via.diameter) / 2 * kMetresPerMil}; }

void AddVias(std::vector<Conductor>& copper, const CoilParameters& coil, const CoilLayout& layout,
             const std::vector<CoilLayerFigure>& layers, const CopperForm& form, std::size_t afterLayer) {
  const CoilVia& via = layout.vias[afterLayer];
  copper.push_back({At(via.at, DepthOf(layers, via.fromLayer), form.gridMils),
                    At(via.at, DepthOf(layers, via.toLayer), form.gridMils), BarrelOf(coil.via)});
}

}  // namespace

std::vector<Conductor> CopperOf(const CoilParameters& coil, const CoilLayout& layout,
                                const std::vector<CoilLayerFigure>& layers, const CopperForm& form) {
  const TrackSection track{form.widthMils * kMetresPerMil, coil.board.copperThickness * kMetresPerMil};
  std::vector<Conductor> copper;
  for (std::size_t k = 0; k < layout.layers.size(); ++k) {
    if (k > 0) AddVias(copper, coil, layout, layers, form, k - 1);
    const LayerPath path = layout.PathOf(k);
    const Extended z = DepthOf(layers, layout.layers[k].layer);
    Vector3 previous = At(path.Point(0), z, form.gridMils);
    for (std::int64_t j = 1; j < path.Count(); ++j) {
      const Vector3 next = At(path.Point(j), z, form.gridMils);
      if (next != previous) copper.push_back({previous, next, track});
      previous = next;
    }
  }
  return copper;
}

std::vector<Conductor> ResistanceEquivalent(const CoilParameters& coil, const CoilLayout& layout,
                                            const std::vector<CoilLayerFigure>& layers, const CopperForm& form,
                                            Extended trackLengthMils) {
  const TrackSection track{form.widthMils * kMetresPerMil, coil.board.copperThickness * kMetresPerMil};
  std::vector<Conductor> copper{{{0, 0, 0}, {trackLengthMils * kMetresPerMil, 0, 0}, track}};
  for (std::size_t k = 0; k < layout.vias.size(); ++k) AddVias(copper, coil, layout, layers, form, k);
  return copper;
}

}  // namespace kelvane

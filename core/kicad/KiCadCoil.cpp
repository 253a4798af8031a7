#include "kicad/KiCadCoil.hpp"

#include <array>
#include <cmath>

#include "kicad/KiCadItems.hpp"
#include "shapes/CoilBlocks.hpp"

namespace kelvane {

namespace {

// The layer that decides the board's layers: the deepest inner copper one
// used, or the one layer of a coil on a single layer.
KiCadLayer DeepestLayer(const CoilParameters& coil) {
  KiCadLayer deepest = *KiCadLayerOf(coil.layers.front());
  const int back = KiCadLayerOf(kBottomLayer)->number;
  for (const std::int32_t layer : coil.layers) {
    const KiCadLayer kicad = *KiCadLayerOf(layer);
    if (kicad.number != back && (deepest.number == back || kicad.number > deepest.number)) deepest = kicad;
  }
  return deepest;
}

// As CertainlyWithinKiCad for an arc: every value finite, the angles far
// below what sine takes, the centre's distance plus the outer radius within
// KiCad's reach, and large enough that its segments are sure to be there.
bool CertainlyWithinKiCad(const CoilParameters& coil) {
  constexpr Extended kMostDegrees = 1e15L;
  for (const Extended value : {coil.centreX, coil.centreY, coil.startAngle, coil.innerRadius, coil.pitch}) {
    if (!std::isfinite(value)) return false;
  }
  const Extended turned = coil.turns * 360 * static_cast<Extended>(coil.layers.size());
  if (!(std::fabs(coil.startAngle) + turned <= kMostDegrees)) return false;
  const Extended reach = std::fmax(std::fabs(coil.centreX), std::fabs(coil.centreY)) + OuterRadius(coil);
  // A coil within a micrometre may round to a single point: it is looked
  // over for that first.
  constexpr Extended kSurelyVisibleNanometres = 1000;
  return reach * kNanometresPerMil <= static_cast<Extended>(kKiCadMostCoordinateNanometres) &&
         OuterRadius(coil) * kNanometresPerMil >= kSurelyVisibleNanometres;
}

// The chords of one block that join two different nanometre points, with
// their lengths; the via before a layer's first.
struct CoilItems {
  const CoilParameters& coil;
  const CoilBlocks& blocks;
  std::array<std::string, kLayers.size()> heads, tails;  // by our layer's number
  std::string viaTail;

  void Make(std::int64_t index, KiCadBlock& block, bool write) const {
    NanometrePoint from;
    bool started = false;
    GenerateCoilBlock(
        coil, blocks, index,
        [&](const MilPoint& next, const MilPoint& previous, std::int32_t layer) {
          if (!started) from = KiCadPointOf(previous);
          started = true;
          const NanometrePoint to = KiCadPointOf(next);
          if (to == from) return;
          ++block.items;
          const auto number = static_cast<std::size_t>(layer);
          if (write) {
            block.text.append(heads[number]);
            AppendCoordinates(block.text, "start", from);
            AppendCoordinates(block.text, "end", to);
            block.text.append(tails[number]);
          }
          const auto dx = static_cast<Extended>(to.x - from.x), dy = static_cast<Extended>(to.y - from.y);
          block.lengths.push_back(std::sqrt(dx * dx + dy * dy) / kNanometresPerMil);
          from = to;
        },
        [&](const MilPoint& at) {
          const NanometrePoint centre = KiCadPointOf(at);
          ++block.items;
          if (!write) return;
          block.text.append("  (via");
          AppendCoordinates(block.text, "at", centre);
          block.text.append(viaTail);
        });
  }
};

}  // namespace

Extended WriteKiCadCoil(const KiCadCoil& kicad, const ByteSink& emit, const KiCadWriting& writing) {
  const CoilParameters coil = PlacedOnBoard(kicad.coil, kicad.options.placement, kicad.options.kiCadFrame);
  const std::int64_t width = NanometresOf(kicad.widthMils);
  const CoilBlocks blocks = BlocksOf(coil);
  CoilItems items{coil, blocks, {}, {}, {}};
  bool copper = coil.layers.size() > 1;
  for (const std::int32_t layer : coil.layers) {
    const KiCadLayer on = *KiCadLayerOf(layer);
    copper = copper || on.use == KiCadLayerUse::Copper;
    const auto number = static_cast<std::size_t>(layer);
    items.heads[number] = on.use == KiCadLayerUse::Copper ? "  (segment" : "  (gr_line";
    items.tails[number] = ItemTail(kicad.options.net, on, width, KiCadFileVersion::KiCad5);
  }
  if (coil.layers.size() > 1) items.viaTail = ViaTail(coil.via, kicad.options.net, KiCadFileVersion::KiCad5);
  Extended length = 0;
  WriteKiCadBlocks(
      KiCadHeader(DeepestLayer(coil), kicad.options.net, copper, KiCadFileVersion::KiCad5), 0, blocks.Count(),
      blocks.Steps() >= kParallelMinimumSteps ? writing.threads : 1, CertainlyWithinKiCad(coil),
      [&items](std::int64_t index, KiCadBlock& block, bool write) { items.Make(index, block, write); },
      [&length](const KiCadBlock& block) {
        for (const Extended track : block.lengths) length += track;
      },
      writing.partial, emit);
  return length;
}

}  // namespace kelvane

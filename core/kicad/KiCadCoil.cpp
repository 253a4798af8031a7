#include "kicad/KiCadCoil.hpp"

#include <array>
#include <cmath>
#include <numbers>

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
// below what sine takes, the coil's reach within KiCad's, and large enough
// that its segments are sure to be there.
bool CertainlyWithinKiCad(const CoilParameters& coil) {
  constexpr Extended kMostDegrees = 1e15L;
  for (const Extended value : {coil.centreX, coil.centreY, coil.startAngle, coil.innerRadius, coil.pitch}) {
    if (!std::isfinite(value)) return false;
  }
  const Extended turned = (coil.turns + 2) * 360 * static_cast<Extended>(coil.layers.size());
  if (!(std::fabs(coil.startAngle) + turned <= kMostDegrees)) return false;
  const Extended reach = std::fmax(std::fabs(coil.centreX), std::fabs(coil.centreY)) + CoilReach(coil);
  // A coil within a micrometre may round to a single point: it is looked
  // over for that first.
  constexpr Extended kSurelyVisibleNanometres = 1000;
  return reach * kNanometresPerMil <= static_cast<Extended>(kKiCadMostCoordinateNanometres) &&
         OuterRadius(coil) * kNanometresPerMil >= kSurelyVisibleNanometres;
}

Extended NanometreLength(const NanometrePoint& from, const NanometrePoint& to) {
  const auto dx = static_cast<Extended>(to.x - from.x), dy = static_cast<Extended>(to.y - from.y);
  return std::sqrt(dx * dx + dy * dy);
}

// The items of one block: each chord that joins two different nanometre
// points, or with `arcs` each whole rounded corner as one arc, with their
// lengths; the via before a layer's first.
struct CoilItems {
  const CoilBlocks& blocks;
  bool arcs = false;
  Extended cornerLength = 0;                                       // of a whole rounded corner, in mils
  std::array<std::string, kLayers.size()> heads, arcHeads, tails;  // by our layer's number
  std::string viaTail;

  void Make(std::int64_t index, KiCadBlock& block, bool write) const {
    NanometrePoint from;
    bool started = false;
    std::int64_t j = (index - FirstBlockOfLayer(index)) * kCoilBlockSteps - 1;
    const LayerPath& path = blocks.paths[LayerOfBlock(index)];
    GenerateCoilBlock(
        blocks, index,
        [&](const MilPoint& next, const MilPoint& previous, std::int32_t layer) {
          ++j;
          if (!started) from = KiCadPointOf(previous);
          started = true;
          const auto number = static_cast<std::size_t>(layer);
          std::int32_t point = 0;
          const std::optional<std::int64_t> corner = arcs ? path.CornerOfPoint(j, point) : std::nullopt;
          if (corner && path.HasWholeCorner(*corner)) {
            if (point > 0) {
              from = KiCadPointOf(next);  // within the arc drawn at its first point
              return;
            }
            Segment(block, write, number, from, KiCadPointOf(next));
            Arc(block, write, number, path, *corner, from);
            return;
          }
          Segment(block, write, number, from, KiCadPointOf(next));
        },
        [&](const MilPoint& at) {
          ++block.items;
          if (!write) return;
          block.text.append("  (via");
          AppendCoordinates(block.text, "at", KiCadPointOf(at));
          block.text.append(viaTail);
        });
  }

 private:
  std::size_t LayerOfBlock(std::int64_t index) const {
    const auto after = std::ranges::upper_bound(blocks.firstBlock, index);
    return static_cast<std::size_t>(after - blocks.firstBlock.begin() - 1);
  }
  std::int64_t FirstBlockOfLayer(std::int64_t index) const { return blocks.firstBlock[LayerOfBlock(index)]; }

  void Segment(KiCadBlock& block, bool write, std::size_t layer, NanometrePoint& from, const NanometrePoint& to) const {
    if (to == from) return;
    ++block.items;
    if (write) {
      block.text.append(heads[layer]);
      AppendCoordinates(block.text, "start", from);
      AppendCoordinates(block.text, "end", to);
      block.text.append(tails[layer]);
    }
    block.lengths.push_back(NanometreLength(from, to) / kNanometresPerMil);
    from = to;
  }

  void Arc(KiCadBlock& block, bool write, std::size_t layer, const LayerPath& path, std::int64_t corner,
           NanometrePoint& from) const {
    const RoundedCorner arc = RoundedCornerOf(path.Shape(), path.Run(), corner);
    const NanometrePoint end = KiCadPointOf(arc.end);
    ++block.items;
    if (write) {
      block.text.append(arcHeads[layer]);
      AppendCoordinates(block.text, "start", KiCadPointOf(arc.start));
      AppendCoordinates(block.text, "mid", KiCadPointOf(arc.middle));
      AppendCoordinates(block.text, "end", end);
      block.text.append(tails[layer]);
    }
    block.lengths.push_back(cornerLength);
    from = end;
  }
};

}  // namespace

Extended WriteKiCadCoil(const KiCadCoil& kicad, const ByteSink& emit, const KiCadWriting& writing) {
  const CoilParameters coil = PlacedOnBoard(kicad.coil, kicad.options.placement, kicad.options.kiCadFrame);
  const std::int64_t width = NanometresOf(kicad.widthMils);
  const CoilBlocks blocks = BlocksOf(LayOutCoil(coil));
  const bool arcs = kicad.options.form == KiCadForm::Arcs && coil.rounding > 0;
  const KiCadFileVersion version = arcs ? KiCadFileVersion::KiCad6 : KiCadFileVersion::KiCad5;
  const int sides = SidesOf(coil.outline);
  CoilItems items{blocks, arcs, sides > 0 ? coil.rounding * 2 * std::numbers::pi_v<Extended> / sides : 0, {}, {},
                  {},     {}};
  bool copper = coil.layers.size() > 1;
  for (const std::int32_t layer : coil.layers) {
    const KiCadLayer on = *KiCadLayerOf(layer);
    copper = copper || on.use == KiCadLayerUse::Copper;
    const auto number = static_cast<std::size_t>(layer);
    const bool track = on.use == KiCadLayerUse::Copper;
    items.heads[number] = track ? "  (segment" : "  (gr_line";
    items.arcHeads[number] = track ? "  (arc" : "  (gr_arc";
    items.tails[number] = ItemTail(kicad.options.net, on, width, version);
  }
  if (coil.layers.size() > 1) items.viaTail = ViaTail(coil.via, kicad.options.net, version);
  Extended length = 0;
  WriteKiCadBlocks(
      KiCadHeader(DeepestLayer(coil), kicad.options.net, copper, version), 0, blocks.Count(),
      blocks.Steps() >= kParallelMinimumSteps ? writing.threads : 1, CertainlyWithinKiCad(coil),
      [&items](std::int64_t index, KiCadBlock& block, bool write) { items.Make(index, block, write); },
      [&length](const KiCadBlock& block) {
        for (const Extended track : block.lengths) length += track;
      },
      writing.partial, emit);
  return length;
}

}  // namespace kelvane

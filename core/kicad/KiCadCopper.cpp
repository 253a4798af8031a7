#include "kicad/KiCadCopper.hpp"

#include "kicad/KiCadBoard.hpp"
#include "kicad/KiCadItems.hpp"

namespace kelvane {

namespace {

NanometrePoint PointOf(std::int64_t x, std::int64_t y) { return KiCadPointOf(MilPointOf({x, y})); }

// The deepest inner copper layer of the tracks, or F.Cu.
KiCadLayer DeepestOf(std::span<const TrackSegment> tracks) {
  KiCadLayer deepest = *KiCadLayerOf(kTopLayer);
  const int back = KiCadLayerOf(kBottomLayer)->number;
  for (const TrackSegment& track : tracks) {
    const KiCadLayer layer = *KiCadLayerOf(track.layer);
    if (layer.number != back && layer.number > deepest.number) deepest = layer;
  }
  return deepest;
}

}  // namespace

void WriteKiCadCopper(const KiCadCopper& copper, const ByteSink& emit) {
  if (copper.vias.empty() && copper.tracks.empty()) throw KiCadEmptyError();
  constexpr KiCadFileVersion kVersion = KiCadFileVersion::KiCad5;
  std::string text = KiCadHeader(DeepestOf(copper.tracks), copper.net, true, kVersion);
  for (const TrackSegment& track : copper.tracks) {
    text.append("  (segment");
    AppendCoordinates(text, "start", PointOf(track.x2, track.y2));
    AppendCoordinates(text, "end", PointOf(track.x1, track.y1));
    text.append(ItemTail(copper.net, *KiCadLayerOf(track.layer), NanometresOf(track.width), kVersion));
  }
  for (const Via& via : copper.vias) {
    text.append("  (via");
    AppendCoordinates(text, "at", PointOf(via.x, via.y));
    text.append(ViaTail({static_cast<Extended>(via.diameter), static_cast<Extended>(via.drill)}, copper.net, kVersion));
  }
  emit(text.append(")\n"));
}

}  // namespace kelvane

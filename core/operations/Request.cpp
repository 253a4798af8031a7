#include "operations/Request.hpp"

#include "operations/Overloaded.hpp"

namespace kelvane {

ArcParameters ArcOfCorner(const CornerShape& corner) {
  return CornerArc(FitCorner(corner.corner), corner.corner, corner.arc);
}

std::optional<ArcParameters> ArcOf(const ShapeRequest& shape) {
  return std::visit(Overloaded{[](const ArcParameters& arc) { return std::optional(arc); },
                               [](const RingShape& ring) { return std::optional(ring.arc); },
                               [](const CoilParameters&) { return std::optional<ArcParameters>(); },
                               [](const CornerShape& corner) { return std::optional(ArcOfCorner(corner)); },
                               [](const TrackList&) { return std::optional<ArcParameters>(); },
                               [](const FenceShape&) { return std::optional<ArcParameters>(); },
                               [](const TeardropShape&) { return std::optional<ArcParameters>(); }},
                    shape);
}

std::int64_t StepsOf(const ShapeRequest& shape) {
  if (const auto* coil = std::get_if<CoilParameters>(&shape)) {
    return CoilSteps(*coil);
  }
  if (const auto* tracks = std::get_if<TrackList>(&shape)) return static_cast<std::int64_t>(tracks->tracks.size());
  if (const auto* fence = std::get_if<FenceShape>(&shape)) {
    return fence->onBoard ? static_cast<std::int64_t>(fence->onBoard->vias.size()) : 1;
  }
  if (const auto* drops = std::get_if<TeardropShape>(&shape)) {
    return drops->onBoard ? static_cast<std::int64_t>(drops->onBoard->tracks.size()) : 1;
  }
  return ArcOf(shape)->points;
}

}  // namespace kelvane

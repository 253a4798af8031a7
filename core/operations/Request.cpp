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
                               [](const TeardropShape&) { return std::optional<ArcParameters>(); },
                               [](const BusShape& bus) {
                                 return bus.corners.empty() ? std::optional<ArcParameters>()
                                                            : std::optional(ArcOfCorner(bus.corners.front()));
                               },
                               [](const MeanderShape&) { return std::optional<ArcParameters>(); },
                               [](const ChainMeasure&) { return std::optional<ArcParameters>(); }},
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
  if (const auto* bus = std::get_if<BusShape>(&shape)) {
    std::int64_t steps = 0;
    for (const CornerShape& corner : bus->corners) steps += corner.arc.points;
    return steps;
  }
  if (const auto* meander = std::get_if<MeanderShape>(&shape)) {
    std::int64_t steps = 0;
    for (const PathPiece& piece : meander->pieces) steps += piece.bend ? piece.bend->points : 1;
    return steps;
  }
  const std::optional<ArcParameters> arc = ArcOf(shape);
  return arc ? arc->points : 0;
}

}  // namespace kelvane

#include "shapes/CoilClearances.hpp"

#include <algorithm>
#include <numbers>

namespace kelvane {

Extended DistanceTo(const MilPoint& p, const CoilSegment& s) {
  const MilPoint along = Offset(s.b, s.a);
  const MilPoint from = Offset(p, s.a);
  const Extended squared = along.x * along.x + along.y * along.y;
  const Extended t =
      squared > 0 ? std::clamp((from.x * along.x + from.y * along.y) / squared, Extended{0}, Extended{1}) : 0;
  return Norm({from.x - t * along.x, from.y - t * along.y});
}

CoilClearances::CoilClearances(const CoilLayout& layout, const std::vector<LayerPath>& paths, Extended clearance,
                               Extended spacing, Extended viaDiameter)
    : layout_(layout), paths_(paths), clearance_(clearance), spacing_(spacing), wayOut_(2 * clearance + viaDiameter) {}

std::vector<CoilSegment> CoilClearances::LeadsOf(std::size_t k) const {
  const LayerPath& path = paths_[k];
  const CoilLayer& layer = layout_.layers[k];
  std::vector<CoilSegment> leads;
  if (layer.viaBefore) leads.push_back({path.Point(0), path.Point(1), static_cast<std::ptrdiff_t>(k) - 1});
  const std::int64_t last = path.Count() - 1;
  if (layer.viaAfter) leads.push_back({path.Point(last - 1), path.Point(last), static_cast<std::ptrdiff_t>(k)});
  return leads;
}

// Those of the layer's innermost and outermost turns whose angles from the
// centre lie within the clearance's of the point's, on each turn there.
std::vector<CoilSegment> CoilClearances::SpiralTracksNear(std::size_t k, const MilPoint& at) const {
  const LayerPath& path = paths_[k];
  const SpiralRun& run = layout_.layers[k].run;
  const Extended distance = Norm(Offset(at, layout_.shape.centre));
  const Extended spread =
      distance > 2 * clearance_ ? std::asin(clearance_ / distance) * 180 / std::numbers::pi_v<Extended> : Extended{180};
  const Extended first = AngleOf(layout_.shape, at, run.start);
  std::vector<CoilSegment> tracks;
  const std::int64_t spiralFirst = layout_.layers[k].viaBefore ? 2 : 1;
  const std::int64_t spiralLast = path.Count() - (layout_.layers[k].viaAfter ? 2 : 1);
  for (Extended angle = first - 360; angle <= run.End() + 360; angle += 360) {
    const bool nearEnds = angle <= run.start + 450 + spread || angle >= run.End() - 450 - spread;
    if (!nearEnds || angle + spread < run.start || angle - spread > run.End()) continue;
    const std::int64_t from = std::max(path.PointNear(angle - spread) - 1, spiralFirst);
    const std::int64_t to = std::min(path.PointNear(angle + spread) + 1, spiralLast);
    for (std::int64_t j = from; j <= to; ++j) tracks.push_back({path.Point(j - 1), path.Point(j)});
  }
  return tracks;
}

Extended CoilClearances::SpiralShortfall(const MilPoint& at) const {
  Extended worst = -1;
  for (std::size_t k = 0; k < paths_.size(); ++k) {
    for (const CoilSegment& track : SpiralTracksNear(k, at)) {
      worst = std::max(worst, clearance_ - DistanceTo(at, track));
    }
  }
  return worst;
}

bool CoilClearances::ClearOfViasAndWaysOut(const MilPoint& at, std::ptrdiff_t via) const {
  for (std::size_t k = 0; k < paths_.size(); ++k) {
    for (const CoilSegment& lead : LeadsOf(k)) {
      if (lead.lead != via && DistanceTo(at, lead) < clearance_) return false;
    }
  }
  for (std::size_t other = 0; other < layout_.vias.size(); ++other) {
    if (static_cast<std::ptrdiff_t>(other) != via && Norm(Offset(at, layout_.vias[other].at)) < spacing_) {
      return false;
    }
  }
  return std::ranges::all_of(waysOut_, [&](const CoilSegment& way) { return DistanceTo(at, way) >= clearance_; });
}

bool CoilClearances::SpiralClearOfVias(std::size_t k) const {
  return std::ranges::all_of(layout_.vias, [&](const CoilVia& via) {
    return std::ranges::all_of(SpiralTracksNear(k, via.at),
                               [&](const CoilSegment& track) { return DistanceTo(via.at, track) >= clearance_; });
  });
}

bool CoilClearances::LeadClearOfVias(const CoilSegment& lead, std::size_t vias) const {
  for (std::size_t other = 0; other < vias; ++other) {
    if (DistanceTo(layout_.vias[other].at, lead) < clearance_) return false;
  }
  return true;
}

CoilSegment CoilClearances::WayOut(const MilPoint& end) const {
  const MilPoint outward = Offset(end, layout_.shape.centre);
  const Extended distance = Norm(outward);
  return {end, {end.x + outward.x / distance * wayOut_, end.y + outward.y / distance * wayOut_}};
}

}  // namespace kelvane

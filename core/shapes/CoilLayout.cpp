#include "shapes/CoilLayout.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "shapes/CoilClearances.hpp"

namespace kelvane {

namespace {

// To a tenth of a mil.
std::string Mils(Extended value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(std::round(value * 10) / 10),
                                 std::chars_format::general, 12)
                       .ptr;
  return std::string(text, end);
}

[[noreturn]] void Refuse(CoilField field, std::string text) { throw CoilRefused({field, std::move(text)}); }

// The numbers of the points within a turn and a quarter of either end of a
// layer: its innermost and outermost turns, wherever it starts.
template <typename Visit>
void ForEachPointNearEnds(const CoilLayout& layout, const LayerPath& path, Visit&& visit) {
  const std::int64_t perTurn = layout.shape.outline == CoilOutline::Circle
                                   ? layout.chordsPerTurn
                                   : SidesOf(layout.shape.outline) * PointsPerCorner(layout.shape);
  const std::int64_t reach = perTurn + perTurn / 4 + 3;
  const std::int64_t last = path.Count() - 1;
  for (std::int64_t j = 0; j <= last; ++j) {
    if (j == reach + 1 && last - reach > j) j = last - reach;
    visit(j);
  }
}

// The layout as it is built, layer by layer: each via clear of every track
// laid so far, each layer clear of every via placed so far.
class LayoutBuilder {
 public:
  explicit LayoutBuilder(const CoilParameters& coil)
      : coil_(coil),
        clearance_(coil.width / Extended{2} + (coil.pitch - coil.width) + coil.via.diameter / 2),
        clearances_(layout_, paths_, clearance_, coil.via.diameter + (coil.pitch - coil.width), coil.via.diameter) {
    layout_.shape = ShapeOf(coil);
    layout_.chordsPerTurn = coil.pointsPerTurn;
  }

  CoilLayout Build() {
    const std::size_t count = coil_.layers.size();
    const bool firstOutward = !(coil_.ends == CoilEnds::Outside && count % 2 == 0);
    std::size_t k = 0;
    if (!firstOutward && count > 1) {
      Lay(0, RunOf(0, 0));
      clearances_.KeepWayOut(paths_[0].SpiralStart());
      Lay(1, RunOf(1, 0));
      if (!PlaceVia(0, true)) RefuseNoRoomInside();
      k = 1;
    }
    while (k + 1 < count) {
      SpreadFrom(k);
      k += k + 2 == count ? 1 : 2;
    }
    LayLast(count - 1);
    return layout_;
  }

 private:
  SpiralRun RunOf(std::size_t k, Extended extraDegrees) const {
    const bool outward = (k % 2 == 0) == (coil_.ends == CoilEnds::Inside || coil_.layers.size() % 2 == 1);
    const Extended start = k == 0 ? coil_.startAngle : layout_.layers[k - 1].run.End();
    return {start, coil_.turns + extraDegrees / 360, outward ? 0 : coil_.turns, outward};
  }

  LayerPath PathOf(std::size_t k) const { return layout_.PathOf(k); }

  // The nearest any layer's innermost turn comes to the centre, wherever it
  // starts: a polygon's side may stand half a side's turn inside the first,
  // where a layer ends beyond its normal; a chord bows in from its ends.
  Extended InnermostReach() const {
    const SpiralShape& shape = layout_.shape;
    const int sides = SidesOf(shape.outline);
    if (sides == 0) return shape.radius * std::cos(std::numbers::pi_v<Extended> / layout_.chordsPerTurn);
    const Extended side =
        shape.outline == CoilOutline::Rectangle ? std::fmin(shape.radius, shape.halfHeight) : shape.radius;
    const Extended cornerChord = std::numbers::pi_v<Extended> / sides / shape.cornerChords;
    return side - shape.pitch / (2 * sides) - shape.rounding * (1 - std::cos(cornerChord));
  }

  // Lays layer k on `run`, with the via before it; false where its tracks
  // come too near a via.
  bool Lay(std::size_t k, const SpiralRun& run) {
    layout_.vias.resize(std::min(layout_.vias.size(), k));
    layout_.layers.resize(k);
    paths_.erase(paths_.begin() + static_cast<std::ptrdiff_t>(std::min(paths_.size(), k)), paths_.end());
    CoilLayer layer{coil_.layers[k], run, k > 0 ? layout_.layers[k - 1].viaAfter : std::nullopt, std::nullopt};
    layout_.layers.push_back(layer);
    paths_.push_back(PathOf(k));
    return clearances_.SpiralClearOfVias(k);
  }

  // The via between layer k and the next, both laid, on the ray through
  // where layer k leaves the spiral: moved inward or outward until it clears
  // every track; false where it cannot, or meets another via, a lead or a
  // way out.
  bool PlaceVia(std::size_t k, bool inside) {
    layout_.vias.resize(k);
    const MilPoint end = paths_[k].SpiralEnd();
    const MilPoint outward = Offset(end, layout_.shape.centre);
    const Extended distance = Norm(outward);
    const MilPoint direction = distance > 0 ? MilPoint{outward.x / distance, outward.y / distance} : MilPoint{0, 1};
    Extended along = inside ? std::fmin(distance, InnermostReach()) - clearance_ : distance + clearance_;
    const auto pointAt = [&](Extended at) {
      return MilPoint{layout_.shape.centre.x + direction.x * at, layout_.shape.centre.y + direction.y * at};
    };
    const auto via = static_cast<std::ptrdiff_t>(k);
    for (int tries = 0; tries < 64 && along >= 0; ++tries) {
      const Extended shortfall = clearances_.SpiralShortfall(pointAt(along));
      if (shortfall <= 0) break;
      along += (inside ? -1 : 1) * (shortfall + clearance_ * 1e-6L);
    }
    if (along < 0) {
      // Were the turns this much further out, a via would fit at the centre.
      shortOfRoom_ = std::max(shortOfRoom_, clearances_.SpiralShortfall(layout_.shape.centre));
      return false;
    }
    const MilPoint at = pointAt(along);
    if (clearances_.SpiralShortfall(at) > 0 || !clearances_.ClearOfViasAndWaysOut(at, via)) return false;
    layout_.vias.push_back({at, coil_.layers[k], coil_.layers[k + 1], inside});
    layout_.layers[k].viaAfter = at;
    layout_.layers[k + 1].viaBefore = at;
    paths_[k] = PathOf(k);
    paths_[k + 1] = PathOf(k + 1);
    // Its leads, on layer k and the next, clear of the other vias.
    return clearances_.LeadClearOfVias({end, at}, k) &&
           clearances_.LeadClearOfVias({at, paths_[k + 1].SpiralStart()}, k);
  }

  // Layer k runs outward to a via outside, the next back inward to one
  // inside (unless it is the last): the fewest whole degrees more on layer
  // k that let both vias and the next layer fit.
  void SpreadFrom(std::size_t k) {
    const bool nextIsLast = k + 2 == coil_.layers.size();
    for (int degrees = 0; degrees < 360; ++degrees) {
      if (!Lay(k, RunOf(k, degrees)) || !Lay(k + 1, RunOf(k + 1, 0)) || !PlaceVia(k, false)) continue;
      if (nextIsLast) return;
      if (Lay(k + 2, RunOf(k + 2, 0)) && PlaceVia(k + 1, true)) return;
    }
    if (shortOfRoom_ > 0) RefuseNoRoomInside();
    Refuse(CoilField::Via, "the " + std::to_string(coil_.layers.size() - 1) +
                               " vias between the coil's layers do not fit beside each other and its ends: a larger "
                               "radius, smaller vias or fewer layers");
  }

  // What keeps the last layer's end at `degrees` more from standing apart:
  // none, or the reason.
  std::optional<std::string> LeadProblem(std::size_t k, Extended degrees) {
    if (!Lay(k, RunOf(k, degrees))) return "the last layer's end would run over a via";
    const MilPoint finish = paths_[k].SpiralEnd();
    if (coil_.layers.size() == 1) return std::nullopt;
    const Extended apart = Norm(Offset(finish, paths_[0].SpiralStart()));
    if (apart < coil_.pitch) {
      return "the ends would stand " + Mils(apart) + " apart, less than the pitch of " + Mils(coil_.pitch);
    }
    const SpiralRun& run = layout_.layers[k].run;
    if (run.outward) {
      const CoilSegment way = clearances_.WayOut(finish);
      for (const CoilVia& via : layout_.vias) {
        if (DistanceTo(via.at, way) < clearance_) return "a via would stand in the last end's way out";
      }
    } else if (Norm(Offset(finish, layout_.shape.centre)) < coil_.width) {
      return "the last layer's end would reach the centre";
    }
    return std::nullopt;
  }

  // The fewest whole degrees on, or short, that part the ends: short where
  // running on would bring the end too near a via, as it may inside.
  int FewestLeadDegrees(std::size_t k) {
    for (int degrees = 0; degrees < 360; ++degrees) {
      if (!LeadProblem(k, degrees)) return degrees;
      if (degrees > 0 && !LeadProblem(k, -degrees)) return -degrees;
    }
    Refuse(CoilField::LeadAngle, "no lead angle parts the ends by a pitch clear of the vias");
  }

  void LayLast(std::size_t k) {
    if (coil_.leadAngle) {
      if (const std::optional<std::string> problem = LeadProblem(k, *coil_.leadAngle)) {
        Refuse(CoilField::LeadAngle, *problem);
      }
      layout_.leadAngle = *coil_.leadAngle;
    } else {
      layout_.leadAngle = FewestLeadDegrees(k);
    }
    const LayerPath& first = paths_[0];
    const LayerPath& last = paths_[k];
    const bool outerStart = !layout_.layers.front().run.outward;
    layout_.start = {first.SpiralStart(), coil_.layers.front(), outerStart};
    layout_.finish = {last.SpiralEnd(), coil_.layers.back(), layout_.layers.back().run.outward};
  }

  [[noreturn]] void RefuseNoRoomInside() const {
    const Extended needed = std::ceil((coil_.innerRadius + shortOfRoom_) * 10) / 10;
    Refuse(CoilField::Radius, "no room inside the innermost turn for a via of " + Mils(coil_.via.diameter) +
                                  ": a radius of at least " + Mils(needed));
  }

  const CoilParameters& coil_;
  Extended clearance_;  // from a via's centre to a track's
  CoilLayout layout_;
  std::vector<LayerPath> paths_;  // of the layers laid
  CoilClearances clearances_;
  Extended shortOfRoom_ = 0;
};

}  // namespace

LayerPath CoilLayout::PathOf(std::size_t layer) const {
  const CoilLayer& on = layers[layer];
  return LayerPath(shape, on.run, chordsPerTurn, on.viaBefore, on.viaAfter);
}

CoilLayout LayOutCoil(const CoilParameters& coil) { return LayoutBuilder(coil).Build(); }

Extended FarthestCoordinate(const CoilLayout& layout) {
  Extended farthest = 0;
  const auto take = [&farthest](const MilPoint& point) {
    farthest = std::max({farthest, std::fabs(point.x), std::fabs(point.y)});
  };
  for (std::size_t k = 0; k < layout.layers.size(); ++k) {
    const LayerPath path = layout.PathOf(k);
    ForEachPointNearEnds(layout, path, [&](std::int64_t j) { take(path.Point(j)); });
  }
  for (const CoilVia& via : layout.vias) take(via.at);
  return farthest;
}

}  // namespace kelvane

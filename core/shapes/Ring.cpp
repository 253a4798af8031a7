/*
 * Places vias or pads on the points of an arc and measures whether neighbours collide.
 * ClosestNeighbours rounds each point as GenerateRingPoints hands it over and keeps the least gap;
 * RingOverlapWarning sets that gap against a RingReach and, when the gap is smaller, has
 * MostPointsApart search for a lower count. Nothing is stored between calls, so each count tried
 * generates its ring anew.
 */
#include "shapes/Ring.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "arc/ArcWarnings.hpp"

namespace kelvane {

namespace {

// The coordinates become Extended before they are subtracted, since the difference of two far
// 64-bit integers may not fit one. From (1354, 1354) to (1000, 1500): 354 and 146 give 382.9.
Extended Distance(const BoardPoint& a, const BoardPoint& b) {
  const Extended dx = static_cast<Extended>(a.x) - static_cast<Extended>(b.x);
  const Extended dy = static_cast<Extended>(a.y) - static_cast<Extended>(b.y);
  return std::sqrt(dx * dx + dy * dy);
}

// "31.6": a distance to a tenth of a mil.
std::string Tenths(Extended mils) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(mils), std::chars_format::fixed, 1).ptr;
  return std::string(text, end);
}

// Items exactly their reach apart only touch, which does not count as overlap; nor does a ring
// with fewer than two items.
bool Overlaps(const ArcParameters& arc, std::int64_t reach) {
  const std::optional<Extended> closest = ClosestNeighbours(arc);
  return closest && *closest < static_cast<Extended>(reach);
}

// The count the true circle allows, fewer than the arc's own, which
// overlap, then fewer while the rounded centres still come too near; none
// when no count leaves two items apart.
std::optional<std::int64_t> MostPointsApart(const ArcParameters& arc, std::int64_t reach) {
  // The chord length on the true circle gives the starting guess; rounding can still pull two
  // centres closer, which the loop below corrects by counting down.
  const std::optional<std::int64_t> onTheCircle = MostPointsWithChordsOf(arc, static_cast<double>(reach));
  if (!onTheCircle) return std::nullopt;
  ArcParameters fewer = arc;
  // Capped below the arc's own count, which is already known to overlap; the cap also brings the
  // 64-bit figure back into 32 bits.
  fewer.points = static_cast<std::int32_t>(std::min<std::int64_t>(*onTheCircle, arc.points - 1));
  while (fewer.points >= 1 && Overlaps(fewer, reach)) --fewer.points;
  // One point on an open arc still gives two items, the start and the end. On a whole turn those
  // two coincide, so two items need two points.
  const std::int32_t leastWithNeighbours = EndsWhereItStarts(arc) ? 2 : 1;
  if (fewer.points < leastWithNeighbours) return std::nullopt;
  return fewer.points;
}

}  // namespace

// Exactly 360 degrees in either direction: 0 to 720 also ends at its start but is not matched.
bool EndsWhereItStarts(const ArcParameters& arc) { return std::fabs(arc.endAngle - arc.startAngle) == 360; }

Via ViaAt(const BoardPoint& centre, const ViaSize& size) {
  return {centre.x, centre.y, RoundToInt64(size.diameter), RoundToInt64(size.drill)};
}

Pad PadAt(const BoardPoint& centre, const PadSize& size, std::int32_t layer, std::int64_t number) {
  return {centre.x,
          centre.y,
          RoundToInt64(size.xSize),
          RoundToInt64(size.ySize),
          size.shape,
          RoundToInt64(size.drill),
          layer,
          std::to_string(number)};
}

RingReach ReachOf(const ViaSize& size) { return {RoundToInt64(size.diameter), "vias", "diameter"}; }

RingReach ReachOf(const PadSize& size) {
  return {std::max(RoundToInt64(size.xSize), RoundToInt64(size.ySize)), "pads", "larger size"};
}

std::optional<Extended> ClosestNeighbours(const ArcParameters& arc) {
  std::optional<BoardPoint> first;
  std::optional<BoardPoint> previous;
  std::optional<Extended> closest;
  GenerateRingPoints(arc, [&](const MilPoint& point) {
    const BoardPoint centre = RoundedPoint(point);
    if (previous) closest = std::min(closest.value_or(Distance(centre, *previous)), Distance(centre, *previous));
    if (!first) first = centre;
    previous = centre;
  });
  // A distance exists only after two points, so first and previous are both set here. This adds
  // the gap across the seam, which the loop never measures.
  if (closest && EndsWhereItStarts(arc)) closest = std::min(*closest, Distance(*first, *previous));
  return closest;
}

std::optional<ArcWarning> RingOverlapWarning(const ArcParameters& arc, const RingReach& reach) {
  const std::optional<Extended> closest = ClosestNeighbours(arc);
  if (!closest || !(*closest < static_cast<Extended>(reach.mils))) return std::nullopt;
  // The order of the values is fixed, as the text below takes them by index; the fourth is
  // appended only when a count was found.
  ArcWarning warning{
      ArcWarningKind::RingOverlap, {}, {std::string(reach.items), Tenths(*closest), std::to_string(reach.mils)}};
  warning.text = "neighbouring " + warning.values[0] + " overlap: their centres stand " + warning.values[1] +
                 " mils apart, less than their " + std::string(reach.size) + " of " + warning.values[2] + " mils";
  if (const std::optional<std::int64_t> most = MostPointsApart(arc, reach.mils)) {
    warning.values.push_back(std::to_string(*most));
    warning.text += "; " + warning.values[3] + (*most == 1 ? " point avoids that" : " points or fewer avoid that");
  }
  return warning;
}

}  // namespace kelvane

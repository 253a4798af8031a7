#include "geometry/CopperGap.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

using Near = GapPoint;

// A whole-mil coordinate measured from the origin's: in whole numbers where
// the difference fits, which it does for all the copper near a stroke, else
// in the extended type.
double Offset(std::int64_t value, std::int64_t origin) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(value, origin, &difference)) return static_cast<double>(difference);
  return static_cast<double>(static_cast<Extended>(value) - static_cast<Extended>(origin));
}
double Half(std::int64_t size) { return std::fabs(static_cast<double>(size)) / 2; }

double Cross(const Near& o, const Near& a, const Near& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

Near Nearest(const Near& p, const Near& a, const Near& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double squared = dx * dx + dy * dy;
  const double along = (p.x - a.x) * dx + (p.y - a.y) * dy;
  const double t = squared > 0 ? std::clamp(along / squared, 0.0, 1.0) : 0;
  return {a.x + t * dx, a.y + t * dy};
}

double Distance(const Near& p, const Near& a, const Near& b) {
  const Near nearest = Nearest(p, a, b);
  return std::sqrt((p.x - nearest.x) * (p.x - nearest.x) + (p.y - nearest.y) * (p.y - nearest.y));
}

bool SegmentsCross(const Near& a, const Near& b, const Near& c, const Near& d) {
  const double abc = Cross(a, b, c), abd = Cross(a, b, d), cda = Cross(c, d, a), cdb = Cross(c, d, b);
  return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

double SegmentToSegment(const Near& a, const Near& b, const Near& c, const Near& d) {
  if (SegmentsCross(a, b, c, d)) return 0;
  return std::min({Distance(a, c, d), Distance(b, c, d), Distance(c, a, b), Distance(d, a, b)});
}

// From the segment to an upright box, 0 where it reaches into it.
double SegmentToBox(const Near& a, const Near& b, const BoardPoint& origin, const MilBox& box) {
  const Near low = GapPointFrom(origin, {box.left, box.bottom}), high = GapPointFrom(origin, {box.right, box.top});
  const auto inside = [&](const Near& p) { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; };
  if (inside(a) || inside(b)) return 0;
  const Near corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t k = 0; k < 4; ++k)
    nearest = std::min(nearest, SegmentToSegment(a, b, corners[k], corners[(k + 1) % 4]));
  return nearest;
}

double FarthestOnSegment(const Near& c, const Near& a, const Near& b) {
  return std::max(std::hypot(a.x - c.x, a.y - c.y), std::hypot(b.x - c.x, b.y - c.y));
}

bool OnCopperLayer(std::int32_t recordLayer, std::int32_t layer) {
  const bool copper = recordLayer >= kTopLayer && recordLayer <= kBottomLayer;
  if (recordLayer == kMultiLayer) return true;
  return copper && (layer == kEveryCopperLayer || layer == recordLayer);
}

// The record's coordinates measured from the stroke's origin.
double Gap(const Board& board, BoardItem item, const CopperStroke& stroke) {
  const Near& a = stroke.from;
  const Near& b = stroke.to;
  const double own = stroke.width / 2;
  const auto at = [&stroke](std::int64_t x, std::int64_t y) {
    return Near{Offset(x, stroke.origin.x), Offset(y, stroke.origin.y)};
  };
  switch (item.kind) {
    case BoardItem::Track: {
      const BoardTrack& t = board.tracks[item.index];
      return SegmentToSegment(a, b, at(t.x1, t.y1), at(t.x2, t.y2)) - own - Half(t.width);
    }
    case BoardItem::Via: {
      const BoardVia& v = board.vias[item.index];
      return Distance(at(v.x, v.y), a, b) - own - Half(v.diameter);
    }
    case BoardItem::Pad: {
      const BoardPad& p = board.pads[item.index];
      if (p.shape == static_cast<std::int32_t>(PadShape::Round) && p.xSize == p.ySize) {
        return Distance(at(p.x, p.y), a, b) - own - Half(p.xSize);
      }
      return SegmentToBox(a, b, stroke.origin, InkBox(p)) - own;
    }
    case BoardItem::Fill:
      return SegmentToBox(a, b, stroke.origin, InkBox(board.fills[item.index])) - own;
    case BoardItem::Arc: {
      const BoardArc& arc = board.arcs[item.index];
      const Near centre = at(arc.x, arc.y);
      const double radius = std::fabs(static_cast<double>(arc.radius));
      const double nearest = Distance(centre, a, b);
      const double farthest = FarthestOnSegment(centre, a, b);
      const double toCircle = radius < nearest ? nearest - radius : (radius > farthest ? radius - farthest : 0);
      return toCircle - own - Half(arc.width);
    }
    case BoardItem::String:
      break;
  }
  return std::numeric_limits<double>::infinity();
}

}  // namespace

// Worked out from `a` in double: a board's 64-bit coordinates reach where a
// double holds only every 2048th mil, but a segment is far shorter.
namespace {

Near InDouble(const MilPoint& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

}  // namespace

MilPoint NearestOnSegment(const MilPoint& p, const MilPoint& a, const MilPoint& b) {
  const Near nearest = Nearest(InDouble(MilPoint{p.x - a.x, p.y - a.y}), {}, InDouble(MilPoint{b.x - a.x, b.y - a.y}));
  return {a.x + nearest.x, a.y + nearest.y};
}

Extended DistanceToSegment(const MilPoint& p, const MilPoint& a, const MilPoint& b) {
  return Distance(InDouble(MilPoint{p.x - a.x, p.y - a.y}), {}, InDouble(MilPoint{b.x - a.x, b.y - a.y}));
}

bool SharesCopper(const Board& board, BoardItem item, std::int32_t layer) {
  if (item.kind == BoardItem::Via) return true;
  if (item.kind == BoardItem::String) return false;
  return OnCopperLayer(LayerOfRecord(board, item), layer);
}

Extended GapTo(const Board& board, BoardItem item, const CopperStroke& stroke) { return Gap(board, item, stroke); }

GapPoint GapPointFrom(const BoardPoint& origin, const MilPoint& p) {
  return {static_cast<double>(p.x - static_cast<Extended>(origin.x)),
          static_cast<double>(p.y - static_cast<Extended>(origin.y))};
}

CopperStroke StrokeBetween(const BoardPoint& from, const BoardPoint& to, double width) {
  return {from, {}, {Offset(to.x, from.x), Offset(to.y, from.y)}, width};
}

}  // namespace kelvane

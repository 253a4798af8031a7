#include "geometry/CopperGap.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

Extended Half(std::int64_t size) { return std::fabs(static_cast<Extended>(size)) / 2; }

MilPoint At(std::int64_t x, std::int64_t y) { return MilPointOf({x, y}); }

Extended Cross(const MilPoint& o, const MilPoint& a, const MilPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool SegmentsCross(const MilPoint& a, const MilPoint& b, const MilPoint& c, const MilPoint& d) {
  const Extended abc = Cross(a, b, c), abd = Cross(a, b, d), cda = Cross(c, d, a), cdb = Cross(c, d, b);
  return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

Extended SegmentToSegment(const MilPoint& a, const MilPoint& b, const MilPoint& c, const MilPoint& d) {
  if (SegmentsCross(a, b, c, d)) return 0;
  return std::min(
      {DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b), DistanceToSegment(d, a, b)});
}

bool InBox(const MilPoint& p, const MilBox& box) { return box.Holds(p); }

// From the segment to an upright box, 0 where it reaches into it.
Extended SegmentToBox(const MilPoint& a, const MilPoint& b, const MilBox& box) {
  if (InBox(a, box) || InBox(b, box)) return 0;
  const MilPoint corners[] = {
      {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}};
  Extended nearest = std::numeric_limits<Extended>::infinity();
  for (std::size_t k = 0; k < 4; ++k)
    nearest = std::min(nearest, SegmentToSegment(a, b, corners[k], corners[(k + 1) % 4]));
  return nearest;
}

Extended FarthestOnSegment(const MilPoint& c, const MilPoint& a, const MilPoint& b) {
  return std::max(std::hypot(a.x - c.x, a.y - c.y), std::hypot(b.x - c.x, b.y - c.y));
}

bool OnCopperLayer(std::int32_t recordLayer, std::int32_t layer) {
  const bool copper = recordLayer >= kTopLayer && recordLayer <= kBottomLayer;
  if (recordLayer == kMultiLayer) return true;
  return copper && (layer == kEveryCopperLayer || layer == recordLayer);
}

}  // namespace

// In double, as the clearances are checked millions of times on a large
// board: a gap is good to far below a mil wherever a board reaches.
MilPoint NearestOnSegment(const MilPoint& p, const MilPoint& a, const MilPoint& b) {
  const auto dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
  const double squared = dx * dx + dy * dy;
  const double along = static_cast<double>(p.x - a.x) * dx + static_cast<double>(p.y - a.y) * dy;
  const double t = squared > 0 ? std::clamp(along / squared, 0.0, 1.0) : 0;
  return {a.x + t * dx, a.y + t * dy};
}

Extended DistanceToSegment(const MilPoint& p, const MilPoint& a, const MilPoint& b) {
  const MilPoint nearest = NearestOnSegment(p, a, b);
  const auto dx = static_cast<double>(p.x - nearest.x), dy = static_cast<double>(p.y - nearest.y);
  return std::sqrt(dx * dx + dy * dy);
}

bool SharesCopper(const Board& board, BoardItem item, std::int32_t layer) {
  if (item.kind == BoardItem::Via) return true;
  if (item.kind == BoardItem::String) return false;
  return OnCopperLayer(LayerOfRecord(board, item), layer);
}

Extended GapTo(const Board& board, BoardItem item, const CopperStroke& stroke) {
  const MilPoint& a = stroke.from;
  const MilPoint& b = stroke.to;
  const Extended own = stroke.width / 2;
  switch (item.kind) {
    case BoardItem::Track: {
      const BoardTrack& t = board.tracks[item.index];
      return SegmentToSegment(a, b, At(t.x1, t.y1), At(t.x2, t.y2)) - own - Half(t.width);
    }
    case BoardItem::Via: {
      const BoardVia& v = board.vias[item.index];
      return DistanceToSegment(At(v.x, v.y), a, b) - own - Half(v.diameter);
    }
    case BoardItem::Pad: {
      const BoardPad& p = board.pads[item.index];
      if (p.shape == static_cast<std::int32_t>(PadShape::Round) && p.xSize == p.ySize) {
        return DistanceToSegment(At(p.x, p.y), a, b) - own - Half(p.xSize);
      }
      return SegmentToBox(a, b, InkBox(p)) - own;
    }
    case BoardItem::Fill:
      return SegmentToBox(a, b, InkBox(board.fills[item.index])) - own;
    case BoardItem::Arc: {
      const BoardArc& arc = board.arcs[item.index];
      const MilPoint centre = At(arc.x, arc.y);
      const Extended radius = std::fabs(static_cast<Extended>(arc.radius));
      const Extended nearest = DistanceToSegment(centre, a, b);
      const Extended farthest = FarthestOnSegment(centre, a, b);
      const Extended toCircle = radius < nearest ? nearest - radius : (radius > farthest ? radius - farthest : 0);
      return toCircle - own - Half(arc.width);
    }
    case BoardItem::String:
      break;
  }
  return std::numeric_limits<Extended>::infinity();
}

}  // namespace kelvane

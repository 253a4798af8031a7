#include "geometry/BoardExtent.hpp"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

class Extent {
 public:
  void Include(std::int64_t x, std::int64_t y, std::int64_t halfX, std::int64_t halfY) {
    const long double cx = static_cast<long double>(x);
    const long double cy = static_cast<long double>(y);
    const long double hx = std::fabs(static_cast<long double>(halfX));
    const long double hy = std::fabs(static_cast<long double>(halfY));
    if (box_.empty) box_ = {cx - hx, cy - hy, cx + hx, cy + hy, false};
    box_.left = std::min(box_.left, cx - hx);
    box_.right = std::max(box_.right, cx + hx);
    box_.bottom = std::min(box_.bottom, cy - hy);
    box_.top = std::max(box_.top, cy + hy);
  }
  const BoardBox& box() const { return box_; }

 private:
  BoardBox box_;
};

// The records whose place `keep` takes.
template <typename Keep>
BoardBox ExtentOf(const Board& board, Keep keep) {
  Extent extent;
  for (const BoardTrack& t : board.tracks) {
    if (!keep(t.place)) continue;
    extent.Include(t.x1, t.y1, t.width / 2, t.width / 2);
    extent.Include(t.x2, t.y2, t.width / 2, t.width / 2);
  }
  for (const BoardArc& a : board.arcs) {
    if (keep(a.place)) extent.Include(a.x, a.y, a.radius + a.width / 2, a.radius + a.width / 2);
  }
  for (const BoardVia& v : board.vias) {
    if (keep(v.place)) extent.Include(v.x, v.y, v.diameter / 2, v.diameter / 2);
  }
  for (const BoardPad& p : board.pads) {
    if (keep(p.place)) extent.Include(p.x, p.y, p.xSize / 2, p.ySize / 2);
  }
  for (const BoardFill& f : board.fills) {
    if (!keep(f.place)) continue;
    extent.Include(f.x1, f.y1, 0, 0);
    extent.Include(f.x2, f.y2, 0, 0);
  }
  for (const BoardString& s : board.strings) {
    if (keep(s.place)) extent.Include(s.x, s.y, 0, 0);
  }
  return extent.box();
}

}  // namespace

BoardBox BoardExtent(const Board& board) {
  return ExtentOf(board, [](const RecordPlace&) { return true; });
}

BoardBox ComponentExtent(const Board& board, int component) {
  return ExtentOf(board, [component](const RecordPlace& place) { return place.component == component; });
}

}  // namespace kelvane

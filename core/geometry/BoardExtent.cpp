#include "geometry/BoardExtent.hpp"

namespace kelvane {

namespace {

// A record about (x, y) reaching halfX and halfY mils either side.
void Include(MilBox& box, std::int64_t x, std::int64_t y, Extended halfX, Extended halfY) {
  box.Include(MilPointOf({x, y}), halfX, halfY);
}

// Half a width or size, exact: every 64-bit integer and its half is an
// Extended, and sums of them never overflow as 64-bit ones could.
Extended Half(std::int64_t size) { return static_cast<Extended>(size) / 2; }

// The records whose place `keep` takes.
template <typename Keep>
MilBox ExtentOf(const Board& board, Keep keep) {
  MilBox box;
  for (const BoardTrack& t : board.tracks) {
    if (!keep(t.place)) continue;
    Include(box, t.x1, t.y1, Half(t.width), Half(t.width));
    Include(box, t.x2, t.y2, Half(t.width), Half(t.width));
  }
  for (const BoardArc& a : board.arcs) {
    if (!keep(a.place)) continue;
    const Extended reach = static_cast<Extended>(a.radius) + Half(a.width);
    Include(box, a.x, a.y, reach, reach);
  }
  for (const BoardVia& v : board.vias) {
    if (keep(v.place)) Include(box, v.x, v.y, Half(v.diameter), Half(v.diameter));
  }
  for (const BoardPad& p : board.pads) {
    if (keep(p.place)) Include(box, p.x, p.y, Half(p.xSize), Half(p.ySize));
  }
  for (const BoardFill& f : board.fills) {
    if (!keep(f.place)) continue;
    Include(box, f.x1, f.y1, 0, 0);
    Include(box, f.x2, f.y2, 0, 0);
  }
  for (const BoardString& s : board.strings) {
    if (keep(s.place)) Include(box, s.x, s.y, 0, 0);
  }
  return box;
}

}  // namespace

MilBox BoardExtent(const Board& board) {
  return ExtentOf(board, [](const RecordPlace&) { return true; });
}

MilBox ComponentExtent(const Board& board, int component) {
  return ExtentOf(board, [component](const RecordPlace& place) { return place.component == component; });
}

}  // namespace kelvane

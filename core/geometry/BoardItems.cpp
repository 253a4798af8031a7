#include "geometry/BoardItems.hpp"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

Extended Half(std::int64_t size) { return std::fabs(static_cast<Extended>(size)) / 2; }

MilBox About(std::int64_t x, std::int64_t y, Extended halfX, Extended halfY) {
  MilBox box;
  box.Include(MilPointOf({x, y}), halfX, halfY);
  return box;
}

}  // namespace

MilBox InkBox(const BoardFill& f) {
  MilBox box = About(f.x1, f.y1, 0, 0);
  box.Include(MilPointOf({f.x2, f.y2}));
  return box;
}

MilBox InkBox(const BoardTrack& t) {
  MilBox box = About(t.x1, t.y1, Half(t.width), Half(t.width));
  box.Include(MilPointOf({t.x2, t.y2}), Half(t.width), Half(t.width));
  return box;
}

MilBox InkBox(const BoardArc& a) {
  const Extended radius = std::fabs(static_cast<Extended>(a.radius)) + Half(a.width);
  return About(a.x, a.y, radius, radius);
}

MilBox InkBox(const BoardPad& p) {
  return About(p.x, p.y, std::max(Half(p.xSize), Half(p.drill)), std::max(Half(p.ySize), Half(p.drill)));
}

MilBox InkBox(const BoardVia& v) {
  const Extended radius = std::max(Half(v.diameter), Half(v.drill));
  return About(v.x, v.y, radius, radius);
}

MilBox InkBox(const BoardString& s) {
  const Extended radius = 1.5L * std::fabs(static_cast<Extended>(s.height)) * static_cast<Extended>(s.text.size() + 1);
  return About(s.x, s.y, radius, radius);
}

}  // namespace kelvane

#include "preview/SegmentClipping.hpp"

#include <algorithm>
#include <array>

namespace kelvane::ui {

bool clipSegment(QPointF& a, QPointF& b, const QRectF& area) {
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  // For each edge: the direction's component towards outside, and the room
  // between a and that edge.
  const std::array<std::pair<double, double>, 4> edges{
      {{-dx, a.x() - area.left()}, {dx, area.right() - a.x()}, {-dy, a.y() - area.top()}, {dy, area.bottom() - a.y()}}};
  double enter = 0;
  double leave = 1;
  for (const auto& [outward, room] : edges) {
    if (outward == 0) {
      if (room < 0) return false;  // parallel to this edge and beyond it
      continue;
    }
    const double t = room / outward;
    if (outward < 0) enter = std::max(enter, t);
    else leave = std::min(leave, t);
    if (enter > leave) return false;
  }
  const QPointF start = a;
  if (leave < 1) b = start + leave * QPointF(dx, dy);
  if (enter > 0) a = start + enter * QPointF(dx, dy);
  return true;
}

}  // namespace kelvane::ui

#include "geometry/Teardrop.hpp"

#include <algorithm>
#include <cmath>

#include "numbers/ExtendedArithmetic.hpp"

namespace kelvane {

// In double: the ends are rounded to whole mils, and a large board has
// hundreds of thousands of junctions.
std::vector<CopperStroke> TeardropStrokes(const TeardropSite& site, Extended length) {
  std::vector<CopperStroke> strokes;
  // Measured from the pad's centre, as whole mils hold it.
  const BoardPoint origin{RoundToInt64(site.centre.x), RoundToInt64(site.centre.y)};
  // The strokes' ends stand half a width inside the pad's edge, so that their
  // round caps reach it and no further.
  const auto radius = static_cast<double>(site.radius), width = static_cast<double>(site.width);
  const double inner = radius - width / 2;
  const auto alongX = static_cast<double>(site.far.x - site.end.x),
             alongY = static_cast<double>(site.far.y - site.end.y);
  const double trackLength = std::hypot(alongX, alongY);
  if (!(inner > 0) || !(trackLength > 0)) return strokes;
  const double reach = std::min(static_cast<double>(length), trackLength) / trackLength;
  const MilPoint tip{site.end.x + alongX * reach, site.end.y + alongY * reach};
  const auto dx = static_cast<double>(tip.x - site.centre.x), dy = static_cast<double>(tip.y - site.centre.y);
  const double distance = std::hypot(dx, dy);
  if (!(distance > radius)) return strokes;
  // The tangent points from the tip to the inner circle stand this far
  // either side of the line from the centre to the tip.
  const double spread = std::acos(inner / distance);
  // Neighbouring ends no further apart than a width, so that no gap opens;
  // each end the one before turned about the centre by the same step.
  const auto gaps = static_cast<int>(std::max(1.0, std::ceil(2 * spread * inner / width)));
  const double first = std::atan2(dy, dx) - spread;
  const double step = 2 * spread / gaps;
  double x = inner * std::cos(first), y = inner * std::sin(first);
  const double c = std::cos(step), s = std::sin(step);
  for (int k = 0; k <= gaps; ++k) {
    strokes.push_back(
        {origin, GapPointFrom(origin, tip), GapPointFrom(origin, {site.centre.x + x, site.centre.y + y}), width});
    const double turned = x * c - y * s;
    y = x * s + y * c;
    x = turned;
  }
  return strokes;
}

}  // namespace kelvane

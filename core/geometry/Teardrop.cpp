#include "geometry/Teardrop.hpp"

#include <algorithm>
#include <cmath>

namespace kelvane {

std::vector<CopperStroke> TeardropStrokes(const TeardropSite& site, Extended length) {
  std::vector<CopperStroke> strokes;
  // The strokes' ends stand half a width inside the pad's edge, so that their
  // round caps reach it and no further.
  const Extended inner = site.radius - site.width / 2;
  const Extended trackLength = std::hypot(site.far.x - site.end.x, site.far.y - site.end.y);
  if (!(inner > 0) || !(trackLength > 0)) return strokes;
  const Extended reach = std::min(length, trackLength);
  const MilPoint tip{site.end.x + (site.far.x - site.end.x) / trackLength * reach,
                     site.end.y + (site.far.y - site.end.y) / trackLength * reach};
  const Extended dx = tip.x - site.centre.x, dy = tip.y - site.centre.y;
  const Extended distance = std::hypot(dx, dy);
  if (!(distance > site.radius)) return strokes;
  // The tangent points from the tip to the inner circle stand this far
  // either side of the line from the centre to the tip.
  const Extended spread = std::acos(inner / distance);
  const Extended towards = std::atan2(dy, dx);
  // Neighbouring ends no further apart than a width, so that no gap opens.
  const auto gaps = static_cast<int>(std::max<Extended>(1, std::ceil(2 * spread * inner / site.width)));
  for (int k = 0; k <= gaps; ++k) {
    const Extended angle = towards - spread + 2 * spread * k / gaps;
    strokes.push_back(
        {tip, {site.centre.x + inner * std::cos(angle), site.centre.y + inner * std::sin(angle)}, site.width});
  }
  return strokes;
}

}  // namespace kelvane

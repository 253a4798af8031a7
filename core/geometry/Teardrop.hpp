#pragma once

// A teardrop: copper that widens a track from its own width to a pad's or
// via's where it ends on it, so that a drill or etch a little off the mark
// cannot cut the track from its pad. It is made of tracks, all the format
// has: a fan of strokes of the track's width from a tip on the track to the
// pad's circle, the outer two tangent to it, so that their outer edges run
// straight from the track's edges to the pad's and the strokes between fill
// the taper without a gap.

#include <optional>
#include <vector>

#include "geometry/CopperGap.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

// Where a track ends on a pad or via: the circle the taper meets (a round
// pad's or via's, a rectangle's inscribed one), and the track, from the end
// on it to its other end.
struct TeardropSite {
  MilPoint centre;
  Extended radius = 0;
  MilPoint end;
  MilPoint far;
  Extended width = 0;
};

// The strokes from the tip, `length` from the track's end along it (no
// further than its other end), to the circle: none where the circle is no
// wider than the track or the tip falls within it.
std::vector<CopperStroke> TeardropStrokes(const TeardropSite& site, Extended length);

}  // namespace kelvane

#pragma once

// Where a fence of vias stands beside a path: on each side asked for, at a
// pitch measured along that side's own offset path, so that the vias keep
// their pitch round a bend, neither crowding on its inside nor parting on
// its outside.

#include <span>
#include <vector>

#include "pcb/Point.hpp"

namespace kelvane {

// Left and right as seen going along the path from its first point.
enum class FenceSide { Both, Left, Right };

struct FenceSpacing {
  Extended pitch = 0;   // between neighbouring vias, along the offset path
  Extended offset = 0;  // from the path's centre line to each via's centre
  FenceSide side = FenceSide::Both;
  // An open path's fence goes round each end in one loop about it, in place
  // of stopping an offset short of them; both sides, as a closed path's does.
  bool wrap = false;
};

struct FencePoint {
  MilPoint at;
  bool left = true;
};

// The vias' centres, the left side's first, each side from the path's
// first point on. An open path's fence stops an offset before each end, its
// vias centred in what is left between; a closed one goes all the way round
// at the pitch or a little under it, so that no gap is wider, and so does a
// wrapped one, round the path there and back.
// The two sides are laid on two threads where `threads` gives them.
std::vector<FencePoint> LayFence(std::span<const MilPoint> path, bool closed, const FenceSpacing& spacing,
                                 unsigned threads = 1);

// How far an offset path's chords may stray from its round bends.
inline constexpr Extended kOffsetTolerance = 0.01L;

}  // namespace kelvane

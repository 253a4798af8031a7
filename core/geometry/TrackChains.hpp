#pragma once

// Tracks joined end to end into polylines, so that an arc of many short
// chords can be drawn as one stroke per run instead of one per track.

#include <cstdint>
#include <span>
#include <vector>

#include "pcb/Point.hpp"
#include "pcb/Track.hpp"

namespace kelvane {

struct TrackChain {
  std::size_t firstPoint = 0;  // into TrackChains::points
  std::size_t pointCount = 0;
  std::int32_t width = 0;
  std::int32_t layer = 0;
};

struct TrackChains {
  std::vector<BoardPoint> points;
  std::vector<TrackChain> chains;
};

// A track continues the chain before it when it starts where that chain ends
// and has its width and layer; each track is drawn from its second point
// (the previous one) to its first (the new one).
TrackChains ChainTracks(std::span<const TrackSegment> tracks);

}  // namespace kelvane

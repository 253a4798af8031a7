#pragma once

// What a click on a track picks for its length: the track nearest the
// point and the chain it belongs to, the free tracks of its layer joined
// end to end where exactly two of them meet; tracks of no length are
// points on the way, never picked nor counted.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

struct PickedChain {
  std::vector<std::size_t> tracks;  // into Board::tracks, in their order along the chain
  std::size_t picked = 0;           // the one nearest the point
  MilPoint middle;                  // of that track, which picks it again
  std::int32_t layer = 0;
  Extended length = 0;  // of the tracks as written, end to end
};

// The free track whose centre line passes within `tolerance` mils of `at`,
// the nearest if several do, and its chain; none where no track does.
std::optional<PickedChain> PickChain(const Board& board, MilPoint at, Extended tolerance);

// How far the point lies from the track's centre line, in mils.
Extended DistanceToTrack(const TrackSegment& track, MilPoint at);

}  // namespace kelvane

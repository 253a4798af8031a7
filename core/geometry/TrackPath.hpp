#pragma once

// The path a run of the board's tracks makes: from the track under a point,
// on along every track that continues it end to end on its layer, to where
// the run ends, branches, or comes back to where it began.

#include <cstdint>
#include <optional>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "geometry/BoardIndex.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

struct TrackPath {
  // The centre line, from the end that lies farthest left (the lowest X,
  // then the lowest Y); a closed path goes round anticlockwise and its last
  // point is its first.
  std::vector<MilPoint> points;
  // The tracks of the run, zero-length ones on it among them: its own
  // copper, which copper beside it may touch.
  std::vector<std::uint32_t> tracks;
  std::int32_t layer = 0;
  Extended widest = 0;
  bool closed = false;
};

// The run through the copper track nearest `at`, within `tolerance` of its
// edge; none where no track is. A track meets the next where one end of each
// is the same point and no other track of that layer of any length ends
// there, so a run stops at a branch.
std::optional<TrackPath> TrackPathThrough(const Board& board, const BoardIndex& index, MilPoint at, Extended tolerance);

// The point of the centre line of the copper track nearest `at`, within
// `tolerance` of its edge, nearest `at`: where a click on a track picks it.
std::optional<MilPoint> TrackPointAt(const Board& board, const BoardIndex& index, MilPoint at, Extended tolerance);

// Turned to run from the end that lies farthest left, or anticlockwise.
void OrientPath(std::vector<MilPoint>& points, bool closed);

}  // namespace kelvane

#pragma once

// Teardrops where a board's tracks end on its pads and vias, made of the
// strokes of geometry/Teardrop.hpp rounded to whole mils as FT records hold
// them. A junction is a copper track of some length with one end on a pad
// or via whose copper it shares, and its other end outside it. A track from
// the pad to a point on such a track is a teardrop's (the board's own, or
// one made here before): its junction has one already.

#include <cstddef>
#include <optional>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "geometry/BoardIndex.hpp"
#include "pcb/Box.hpp"
#include "pcb/Point.hpp"
#include "pcb/Track.hpp"

namespace kelvane {

struct TeardropValues {
  // The junctions of the pad or via under this point alone, or of those whose
  // centres the area holds; else every junction of the board.
  std::optional<MilPoint> at;
  std::optional<MilBox> within;
  // From the track's end on the pad along the track; none for the pad's
  // own size, the diameter of the circle the taper meets.
  std::optional<Extended> length;
  Extended clearance = 0;  // edge to edge, from the taper to other copper
  // Worker threads over the board's pads and vias; the teardrops are the
  // same, in the same order.
  unsigned threads = 1;
};

enum class TeardropSkip {
  AlreadyThere,  // the junction has a teardrop
  Crowded,       // the taper would come within the clearance of other copper
  NoRoom,        // the pad is no wider than the track, or the track too short
};

struct SkippedJunction {
  BoardPoint at;  // the track's end on the pad
  TeardropSkip why = TeardropSkip::NoRoom;
};

struct TeardropsOnBoard {
  std::vector<TrackSegment> tracks;  // each teardrop's strokes in turn
  std::size_t made = 0;
  std::vector<SkippedJunction> skipped;
};

TeardropsOnBoard LayTeardrops(const Board& board, const BoardIndex& index, const TeardropValues& values);

}  // namespace kelvane

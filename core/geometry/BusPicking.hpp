#pragma once

// What a click inside a bus's corner picks: the corner of two tracks
// nearest the point, and every other corner on its bisector whose legs run
// beside its neighbour's, so that parallel tracks turning together are
// rounded together.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

// One corner of the bus: where its two tracks meet, their far ends, and
// how far it lies along the bisector from the corner picked, towards the
// inside of the turn.
struct BusCorner {
  BoardPoint corner;
  BoardPoint from;             // the far end of the track along the first leg
  BoardPoint to;               // and along the second
  std::size_t firstTrack = 0;  // into Board::tracks
  std::size_t secondTrack = 0;
  std::int32_t layer = 0;
  std::int32_t width = 0;  // of the first leg's track
  Extended inward = 0;
};

// The corners, innermost first, and the half angle between the legs, in
// radians: a corner `inward` further along the bisector has legs that
// distance times its sine further in.
struct BusPick {
  std::vector<BusCorner> corners;
  Extended halfAngle = 0;
};

enum class BusRefusalKind {
  NoCorner,     // no two tracks meet at an angle at the track end nearest the point
  NotParallel,  // a corner's track is not parallel to the first corner's leg
  OtherLayer,   // a corner's tracks lie on another layer than the first's
};

struct BusRefusal {
  BusRefusalKind kind = BusRefusalKind::NoCorner;
  BoardPoint at;                      // the track end nearest the point, or the corner refused
  std::optional<TrackSegment> track;  // the track refused
  std::int32_t layer = 0;             // the first corner's
};

// Legs within this many degrees of the first corner's run beside them.
inline constexpr Extended kParallelDegrees = 0.5;

std::variant<BusPick, BusRefusal> PickBus(const Board& board, MilPoint at);

}  // namespace kelvane

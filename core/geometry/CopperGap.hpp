#pragma once

// How far a piece of copper to be added stands from a record's copper on the
// board, edge to edge: what a clearance is measured between.

#include <cstdint>

#include "autotrax/model/Board.hpp"
#include "geometry/BoardItems.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

// A point as clearances are worked out: in double, as they are checked
// millions of times on a large board, and a gap is good to far below a mil
// wherever a board reaches.
struct GapPoint {
  double x = 0;
  double y = 0;
};

inline GapPoint GapPointOf(const MilPoint& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }
inline GapPoint GapPointOf(const BoardPoint& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// A round-capped stroke of `width` from `from` to `to`, as a track is drawn;
// a disc where they are the same point, as a via is.
struct CopperStroke {
  GapPoint from;
  GapPoint to;
  double width = 0;
};

// The layer of a through via, which meets the copper of every layer.
inline constexpr std::int32_t kEveryCopperLayer = -2;

// Whether the record is copper that a stroke on `layer` (or every copper
// layer) meets: tracks, arcs, fills and pads of that copper layer, pads
// through all layers, and vias. Planes and graphics are not.
bool SharesCopper(const Board& board, BoardItem item, std::int32_t layer);

// From the stroke's edge to the record's copper edge, below 0 where they
// overlap. A round pad is a disc, other pads their rectangles, an arc's
// record its whole circle: never nearer than the copper is.
Extended GapTo(const Board& board, BoardItem item, const CopperStroke& stroke);

// The point of the segment between a and b nearest p, and how far it is.
MilPoint NearestOnSegment(const MilPoint& p, const MilPoint& a, const MilPoint& b);
Extended DistanceToSegment(const MilPoint& p, const MilPoint& a, const MilPoint& b);

}  // namespace kelvane

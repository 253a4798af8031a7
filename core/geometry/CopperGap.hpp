#pragma once

// How far a piece of copper to be added stands from a record's copper on the
// board, edge to edge: what a clearance is measured between.

#include <cstdint>

#include "autotrax/model/Board.hpp"
#include "geometry/BoardItems.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

// A point as clearances are worked out: in double, as they are checked
// millions of times on a large board, measured from a whole-mil point near
// it, as a board's 64-bit coordinates reach where a double holds only every
// 2048th mil.
struct GapPoint {
  double x = 0;
  double y = 0;
};

// `p` as measured from `origin`, the difference taken in the extended type.
GapPoint GapPointFrom(const BoardPoint& origin, const MilPoint& p);

// A round-capped stroke of `width` from `from` to `to`, both measured from
// `origin`, as a track is drawn; a disc where they are the same point, as a
// via is.
struct CopperStroke {
  BoardPoint origin;
  GapPoint from;
  GapPoint to;
  double width = 0;
};

// The stroke of `width` from one whole-mil point to another, measured from
// the first.
CopperStroke StrokeBetween(const BoardPoint& from, const BoardPoint& to, double width);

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

#pragma once

// Vias or pads on an arc's points: the start point and each chord's end,
// rounded as the tracks' ends are, so that they sit on the tracks' joints.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arc/ArcGenerator.hpp"
#include "arc/ArcWarnings.hpp"
#include "pcb/Pad.hpp"
#include "pcb/Via.hpp"

namespace kelvane {

// Sizes in mils, exact as given; the PCB text rounds them to whole mils.
struct ViaSize {
  Extended diameter = 0;
  Extended drill = 0;
};

struct PadSize {
  Extended xSize = 0;
  Extended ySize = 0;
  std::int32_t shape = 1;
  Extended drill = 0;  // 0 for a surface pad
};

// Whether the arc turns exactly once round, so that its last point is its
// first again and is written once.
bool EndsWhereItStarts(const ArcParameters& arc);

// Hands the ring's points to onPoint unrounded, in the arc's order.
template <typename PointSink>
void GenerateRingPoints(const ArcParameters& arc, PointSink&& onPoint) {
  const bool lastIsFirst = EndsWhereItStarts(arc);
  std::int64_t step = 0;
  GenerateChords(arc, [&](const MilPoint& next, const MilPoint&) {
    if (!(lastIsFirst && step == arc.points)) onPoint(next);
    ++step;
  });
}

Via ViaAt(const BoardPoint& centre, const ViaSize& size);
// The pad numbered `number` in the ring, its name the number.
Pad PadAt(const BoardPoint& centre, const PadSize& size, std::int32_t layer, std::int64_t number);

// How far apart neighbouring items must stand, as they are written.
struct RingReach {
  std::int64_t mils = 0;
  std::string_view items;  // "vias"
  std::string_view size;   // "diameter"
};
RingReach ReachOf(const ViaSize& size);
RingReach ReachOf(const PadSize& size);

// The least distance between neighbouring points as written (the last and
// the first are neighbours on a whole turn); none for fewer than two points.
std::optional<Extended> ClosestNeighbours(const ArcParameters& arc);

// Items nearer their neighbours than their reach overlap: told with the most
// points (as --points counts them) whose items do not, where any count has
// more than one item. Its values: the items ("vias" or "pads"), the least
// distance to a tenth of a mil, the reach in mils, and that most, if any.
std::optional<ArcWarning> RingOverlapWarning(const ArcParameters& arc, const RingReach& reach);

}  // namespace kelvane

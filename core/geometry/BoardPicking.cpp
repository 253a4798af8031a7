#include "geometry/BoardPicking.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "geometry/BoardExtent.hpp"

namespace kelvane {

namespace {

Extended Distance(MilPoint a, MilPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Along each axis, within half the pad's size that way and the tolerance.
bool OnPad(const BoardPad& pad, MilPoint at, Extended tolerance) {
  const auto within = [tolerance](Extended offset, std::int64_t size) {
    return std::fabs(offset) <= std::fabs(static_cast<Extended>(size)) / 2 + tolerance;
  };
  return within(at.x - static_cast<Extended>(pad.x), pad.xSize) &&
         within(at.y - static_cast<Extended>(pad.y), pad.ySize);
}

BoardPick PadPick(const Board& board, const BoardPad& pad) {
  BoardPick pick{PickKind::Pad, {pad.x, pad.y}, pad.name, {}};
  if (pad.place.component >= 0) pick.of = board.components[static_cast<std::size_t>(pad.place.component)].designator;
  return pick;
}

std::optional<BoardPick> PickPadOrVia(const Board& board, MilPoint at, Extended tolerance) {
  std::optional<BoardPick> best;
  Extended bestDistance = std::numeric_limits<Extended>::infinity();
  const auto consider = [&](BoardPick pick) {
    const Extended distance = Distance(at, MilPointOf(pick.centre));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = std::move(pick);
    }
  };
  for (const BoardPad& pad : board.pads) {
    if (OnPad(pad, at, tolerance)) consider(PadPick(board, pad));
  }
  for (const BoardVia& via : board.vias) {
    if (Distance(at, MilPointOf({via.x, via.y})) <= std::fabs(static_cast<Extended>(via.diameter)) / 2 + tolerance) {
      consider({PickKind::Via, {via.x, via.y}, {}, {}});
    }
  }
  return best;
}

}  // namespace

BoardPoint ComponentCentre(const Board& board, int component) {
  MilBox pads;
  for (const BoardPad& pad : board.pads) {
    if (pad.place.component == component) pads.Include(MilPointOf({pad.x, pad.y}));
  }
  const BoardComponent& part = board.components[static_cast<std::size_t>(component)];
  if (pads.Empty()) return {part.x, part.y};
  const MilPoint middle = pads.Middle();
  return {std::llround(middle.x), std::llround(middle.y)};
}

std::optional<BoardPick> PickAt(const Board& board, MilPoint at, Extended tolerance) {
  if (std::optional<BoardPick> pick = PickPadOrVia(board, at, tolerance)) return pick;
  for (std::size_t i = 0; i < board.components.size(); ++i) {
    const int index = static_cast<int>(i);
    if (!ComponentExtent(board, index).Holds(at)) continue;
    return BoardPick{PickKind::Component, ComponentCentre(board, index), board.components[i].designator,
                     board.components[i].pattern};
  }
  return std::nullopt;
}

}  // namespace kelvane

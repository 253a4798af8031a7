#include "geometry/BoardPicking.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/BoardExtent.hpp"

namespace kelvane {

namespace {

struct Box {
  double left = std::numeric_limits<double>::infinity();
  double bottom = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();
  double top = -std::numeric_limits<double>::infinity();

  void Include(double x, double y, double half) {
    left = std::min(left, x - half);
    right = std::max(right, x + half);
    bottom = std::min(bottom, y - half);
    top = std::max(top, y + half);
  }
  bool Holds(double x, double y) const { return x >= left && x <= right && y >= bottom && y <= top; }
  bool Empty() const { return left > right; }
};

double Distance(double x, double y, std::int64_t cx, std::int64_t cy) {
  return std::hypot(x - static_cast<double>(cx), y - static_cast<double>(cy));
}

bool OnPad(const BoardPad& pad, double x, double y, double tolerance) {
  return std::fabs(x - static_cast<double>(pad.x)) <= std::fabs(static_cast<double>(pad.xSize)) / 2 + tolerance &&
         std::fabs(y - static_cast<double>(pad.y)) <= std::fabs(static_cast<double>(pad.ySize)) / 2 + tolerance;
}

std::string PadDescription(const Board& board, const BoardPad& pad) {
  std::string text = "pad " + pad.name;
  if (pad.place.component >= 0) text += " of " + board.components[static_cast<std::size_t>(pad.place.component)].designator;
  return text;
}

bool Holds(const BoardBox& box, double x, double y) {
  return !box.empty && x >= box.left && x <= box.right && y >= box.bottom && y <= box.top;
}

std::optional<BoardPick> PickPadOrVia(const Board& board, double x, double y, double tolerance) {
  std::optional<BoardPick> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  const auto consider = [&](PickKind kind, std::int64_t cx, std::int64_t cy, const std::string& description) {
    const double distance = Distance(x, y, cx, cy);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = BoardPick{kind, cx, cy, description};
    }
  };
  for (const BoardPad& pad : board.pads) {
    if (OnPad(pad, x, y, tolerance)) consider(PickKind::Pad, pad.x, pad.y, PadDescription(board, pad));
  }
  for (const BoardVia& via : board.vias) {
    if (Distance(x, y, via.x, via.y) <= std::fabs(static_cast<double>(via.diameter)) / 2 + tolerance) {
      consider(PickKind::Via, via.x, via.y, "via");
    }
  }
  return best;
}

}  // namespace

void ComponentCentre(const Board& board, int component, std::int64_t& x, std::int64_t& y) {
  Box pads;
  for (const BoardPad& pad : board.pads) {
    if (pad.place.component == component) pads.Include(static_cast<double>(pad.x), static_cast<double>(pad.y), 0);
  }
  const BoardComponent& part = board.components[static_cast<std::size_t>(component)];
  x = pads.Empty() ? part.x : std::llround((pads.left + pads.right) / 2);
  y = pads.Empty() ? part.y : std::llround((pads.bottom + pads.top) / 2);
}

std::optional<BoardPick> PickAt(const Board& board, double x, double y, double tolerance) {
  if (std::optional<BoardPick> pick = PickPadOrVia(board, x, y, tolerance)) return pick;
  for (std::size_t i = 0; i < board.components.size(); ++i) {
    const int index = static_cast<int>(i);
    if (!Holds(ComponentExtent(board, index), x, y)) continue;
    BoardPick pick{PickKind::Component, 0, 0, board.components[i].designator + " (" + board.components[i].pattern + ")"};
    ComponentCentre(board, index, pick.x, pick.y);
    return pick;
  }
  return std::nullopt;
}

}  // namespace kelvane

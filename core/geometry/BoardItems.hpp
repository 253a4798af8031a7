#pragma once

// A board's records named one by one across their kinds, and the box each
// one's ink can reach.

#include <cstdint>

#include "autotrax/model/Board.hpp"
#include "pcb/Box.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

// One record of a board: its kind, and its place in the board's vector of
// that kind.
struct BoardItem {
  enum Kind : std::uint8_t { Fill, Track, Arc, Pad, Via, String };
  Kind kind;
  std::uint32_t index;
  friend bool operator==(const BoardItem&, const BoardItem&) = default;
};

// Calls `visit` with the record the item names, and gives what it gives.
template <typename Visit>
decltype(auto) VisitRecord(const Board& board, BoardItem item, Visit&& visit) {
  switch (item.kind) {
    case BoardItem::Fill:
      return visit(board.fills[item.index]);
    case BoardItem::Track:
      return visit(board.tracks[item.index]);
    case BoardItem::Arc:
      return visit(board.arcs[item.index]);
    case BoardItem::Pad:
      return visit(board.pads[item.index]);
    case BoardItem::Via:
      return visit(board.vias[item.index]);
    case BoardItem::String:
      break;
  }
  return visit(board.strings[item.index]);
}

// The layer the record is on; a via's, through them all, is kMultiLayer.
inline std::int32_t LayerOfRecord(const Board& board, BoardItem item) {
  return VisitRecord(board, item, [](const auto& record) {
    if constexpr (requires { record.layer; }) return static_cast<std::int32_t>(record.layer);
    else return static_cast<std::int32_t>(kMultiLayer);
  });
}

// The box a record's ink can reach, its widths and sizes included; a text
// as wide as it may be turned any way, a glyph taking no more than one and
// a half of its height.
MilBox InkBox(const BoardFill& fill);
MilBox InkBox(const BoardTrack& track);
MilBox InkBox(const BoardArc& arc);
MilBox InkBox(const BoardPad& pad);
MilBox InkBox(const BoardVia& via);
MilBox InkBox(const BoardString& text);

inline bool Overlap(const MilBox& a, const MilBox& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

}  // namespace kelvane

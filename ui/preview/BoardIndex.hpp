#pragma once

#include <cstdint>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "pcb/Box.hpp"

namespace kelvane::ui {

// One record of a board as the preview paints it.
struct BoardItem {
  enum Kind : std::uint8_t { Fill, Track, Arc, Pad, Via, String };
  Kind kind;
  std::uint32_t index;  // into the board's vector of that kind
};

// Calls `visit` with the record the item names, and gives what it gives.
template <typename Visit>
decltype(auto) visitRecord(const Board& board, BoardItem item, Visit&& visit) {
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

// A board's records in the order the preview paints them, and where each
// lies: a uniform grid of buckets in mils over the board, each bucket holding
// the records that reach into it, so that a part of the view is painted from
// the records that touch it alone. Built once for a board.
class BoardIndex {
 public:
  BoardIndex() = default;
  explicit BoardIndex(const Board& board);

  // Every record painted, the lower layers first, as paintBoard draws them.
  const std::vector<BoardItem>& paintOrder() const { return order_; }
  // The places in paintOrder, ascending, of the records that may reach into
  // the box: every one that does, and a few near it.
  std::vector<std::uint32_t> touching(const MilBox& box) const;

 private:
  struct Span {
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  Span spanOf(const MilBox& box) const;

  std::vector<BoardItem> order_;
  // What the records' ink reaches.
  MilBox reach_;
  int columns_ = 0;
  int rows_ = 0;
  Extended bucketWidth_ = 1;
  Extended bucketHeight_ = 1;
  // Bucket b holds items_[starts_[b]] up to items_[starts_[b + 1]].
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint32_t> items_;
  // The records that span too many buckets to be put in each, with their boxes.
  std::vector<std::uint32_t> large_;
  std::vector<MilBox> largeBoxes_;
};

}  // namespace kelvane::ui

#pragma once

#include <cstdint>
#include <vector>

#include "pcb/Box.hpp"

namespace kelvane {
struct Board;
}

namespace kelvane::ui {

// One record of a board as the preview paints it.
struct BoardItem {
  enum Kind : std::uint8_t { Fill, Track, Arc, Pad, Via, String };
  Kind kind;
  std::uint32_t index;  // into the board's vector of that kind
};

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
  // What the records reach, the extent of the text's reference points aside.
  const MilBox& reach() const { return reach_; }

 private:
  struct Span {
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  Span spanOf(const MilBox& box) const;

  std::vector<BoardItem> order_;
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

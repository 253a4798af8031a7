#pragma once

// Where a board's records lie, found without looking at all of them: a
// uniform grid of buckets in mils over the board, each bucket holding the
// records whose ink reaches into it. Built once for each reading of a board,
// and used for whatever asks what lies near a place: the preview's
// painting, picking, and the clearance of copper to be added.

#include <cstdint>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "geometry/BoardItems.hpp"
#include "pcb/Box.hpp"

namespace kelvane {

class BoardIndex {
 public:
  BoardIndex() = default;
  explicit BoardIndex(const Board& board);

  // Every record, the lower layers first, as the preview paints them; the
  // places the queries give are into this.
  const std::vector<BoardItem>& PaintOrder() const { return order_; }

  // The places, ascending, of the records that may reach into the box:
  // every one that does, and a few near it.
  std::vector<std::uint32_t> Touching(const MilBox& box) const;

  // Calls visit(place) for each record whose box overlaps `box`, some of
  // them more than once, until it gives true; gives whether one did.
  template <typename Visit>
  bool AnyNear(const MilBox& box, Visit&& visit) const {
    if (order_.empty() || box.Empty() || !Overlap(box, reach_)) return false;
    const Span span = SpanOf(box);
    const Bounds bounds = BoundsOf(box);
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      const std::size_t first = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
      const std::uint32_t end = starts_[first + static_cast<std::size_t>(span.lastColumn) + 1];
      for (std::uint32_t at = starts_[first + static_cast<std::size_t>(span.firstColumn)]; at < end; ++at) {
        if (bounds.Overlaps(boxes_[items_[at]]) && visit(items_[at])) return true;
      }
    }
    for (const std::uint32_t place : large_) {
      if (bounds.Overlaps(boxes_[place]) && visit(place)) return true;
    }
    return false;
  }

 private:
  // A box in double, a little larger than the one it stands for, so that
  // boxes that overlap always do so here too: half the size of an extended
  // box, and compared the faster.
  struct Bounds {
    double left, bottom, right, top;
    bool Overlaps(const Bounds& other) const {
      return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
  };
  static Bounds BoundsOf(const MilBox& box);

  struct Span {
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  Span SpanOf(const MilBox& box) const;

  std::vector<BoardItem> order_;
  std::vector<Bounds> boxes_;  // by place in order_
  // What the records' ink reaches.
  MilBox reach_;
  int columns_ = 0;
  int rows_ = 0;
  // Buckets per mil, in double: a bucket is found without an extended
  // division or floor, as each query does several times. Any mapping that
  // never runs backwards finds every record that overlaps a box.
  double columnsPerMil_ = 1;
  double rowsPerMil_ = 1;
  // Bucket b holds items_[starts_[b]] up to items_[starts_[b + 1]].
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint32_t> items_;
  // The records that span too many buckets to be put in each.
  std::vector<std::uint32_t> large_;
};

}  // namespace kelvane

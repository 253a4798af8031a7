#pragma once

// Where a board's records lie, found without looking at all of them: a
// uniform grid of buckets in mils over the board, each bucket holding the
// records whose ink reaches into it. Built once for each reading of a board,
// and used for whatever asks what lies near a place: the preview's
// painting, picking, and the clearance of copper to be added.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "geometry/BoardItems.hpp"
#include "pcb/Box.hpp"

namespace kelvane {

class BoardIndex {
 public:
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

  BoardIndex() = default;
  explicit BoardIndex(const Board& board);

  // Every record, the lower layers first, as the preview paints them; the
  // places the queries give are into this.
  const std::vector<BoardItem>& PaintOrder() const { return order_; }
  // A little larger than the record's ink, whose kind it need not look at.
  const Bounds& BoundsAt(std::uint32_t place) const { return boxes_[place]; }

  // The places, ascending, of the records that may reach into the box:
  // every one that does, and a few near it.
  std::vector<std::uint32_t> Touching(const MilBox& box) const;

  // Calls visit(place) once for each record whose box overlaps `box`, until
  // it gives true; gives whether one did.
  template <typename Visit>
  bool AnyNear(const MilBox& box, Visit&& visit) const {
    if (order_.empty() || box.Empty()) return false;
    const Bounds bounds = BoundsOf(box);
    if (!bounds.Overlaps(reachBounds_)) return false;
    const Span span = SpanOf(bounds);
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        const std::size_t bucket = BucketAt(row, column);
        for (std::uint32_t at = starts_[bucket]; at < starts_[bucket + 1]; ++at) {
          const std::uint32_t place = items_[at];
          // A record over several buckets is met in the first of them
          // that the box reaches, and only there.
          const Cell first = firstCells_[place];
          if (column != std::max<int>(span.firstColumn, first.column) || row != std::max<int>(span.firstRow, first.row))
            continue;
          if (bounds.Overlaps(boxes_[place]) && visit(place)) return true;
        }
      }
    }
    for (const std::uint32_t place : large_) {
      if (bounds.Overlaps(boxes_[place]) && visit(place)) return true;
    }
    return false;
  }

 private:
  struct Span {
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  Span SpanOf(const Bounds& bounds) const;

  void BoxRecords(const Board& board, unsigned threads);
  void LayGrid();
  void FindFirstCells(unsigned threads);
  std::optional<Span> BucketsOf(std::uint32_t place) const;
  void FillBuckets();
  std::size_t BucketAt(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }

  // The lowest bucket each record is in; there are at most 4096 a side.
  struct Cell {
    std::uint16_t column, row;
  };

  std::vector<BoardItem> order_;
  std::vector<Bounds> boxes_;     // by place in order_
  std::vector<Cell> firstCells_;  // by place in order_
  // What the records' ink reaches, and the buckets' origin: records and
  // boxes asked about are put in buckets alike, from their bounds.
  MilBox reach_;
  Bounds reachBounds_{};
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

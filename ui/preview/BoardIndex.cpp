#include "preview/BoardIndex.hpp"

#include <algorithm>
#include <cmath>

#include "autotrax/model/Board.hpp"
#include "pcb/Layers.hpp"

namespace kelvane::ui {

namespace {

// About this many records to a bucket, and no more buckets than this.
constexpr std::size_t kRecordsPerBucket = 4;
constexpr std::size_t kMostBuckets = std::size_t{1} << 20;
// A record over more buckets than this is looked at by its box instead.
constexpr long kMostBucketsOfARecord = 64;

Extended half(std::int64_t size) { return std::fabs(static_cast<Extended>(size)) / 2; }

MilBox about(std::int64_t x, std::int64_t y, Extended halfX, Extended halfY) {
  MilBox box;
  box.Include(MilPointOf({x, y}), halfX, halfY);
  return box;
}

// The box a record's ink can reach, its text as wide as it may be turned any
// way: a glyph takes no more than its height, or one and a half of it.
MilBox inkBox(const BoardFill& f) {
  MilBox box = about(f.x1, f.y1, 0, 0);
  box.Include(MilPointOf({f.x2, f.y2}));
  return box;
}

MilBox inkBox(const BoardTrack& t) {
  MilBox box = about(t.x1, t.y1, half(t.width), half(t.width));
  box.Include(MilPointOf({t.x2, t.y2}), half(t.width), half(t.width));
  return box;
}

MilBox inkBox(const BoardArc& a) {
  const Extended radius = std::fabs(static_cast<Extended>(a.radius)) + half(a.width);
  return about(a.x, a.y, radius, radius);
}

MilBox inkBox(const BoardPad& p) {
  return about(p.x, p.y, std::max(half(p.xSize), half(p.drill)), std::max(half(p.ySize), half(p.drill)));
}

MilBox inkBox(const BoardVia& v) {
  const Extended radius = std::max(half(v.diameter), half(v.drill));
  return about(v.x, v.y, radius, radius);
}

MilBox inkBox(const BoardString& s) {
  const Extended radius = 1.5L * std::fabs(static_cast<Extended>(s.height)) * static_cast<Extended>(s.text.size() + 1);
  return about(s.x, s.y, radius, radius);
}

template <typename Record>
void addLayer(std::vector<BoardItem>& order, const std::vector<Record>& records, BoardItem::Kind kind, int layer) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].layer == layer) order.push_back({kind, static_cast<std::uint32_t>(i)});
  }
}

bool overlaps(const MilBox& a, const MilBox& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

}  // namespace

BoardIndex::BoardIndex(const Board& board) {
  for (int layer : kLayersInPaintOrder) {
    addLayer(order_, board.fills, BoardItem::Fill, layer);
    addLayer(order_, board.tracks, BoardItem::Track, layer);
    addLayer(order_, board.arcs, BoardItem::Arc, layer);
    addLayer(order_, board.pads, BoardItem::Pad, layer);
    if (layer == kMultiLayer) {
      for (std::size_t i = 0; i < board.vias.size(); ++i)
        order_.push_back({BoardItem::Via, static_cast<std::uint32_t>(i)});
    }
    addLayer(order_, board.strings, BoardItem::String, layer);
  }
  std::vector<MilBox> boxes;
  boxes.reserve(order_.size());
  for (const BoardItem& item : order_) {
    boxes.push_back(visitRecord(board, item, [](const auto& record) { return inkBox(record); }));
    reach_.Include(boxes.back());
  }
  if (order_.empty()) return;
  const std::size_t buckets = std::clamp<std::size_t>(order_.size() / kRecordsPerBucket, 1, kMostBuckets);
  const Extended width = reach_.right - reach_.left;
  const Extended height = reach_.top - reach_.bottom;
  const Extended aspect = width > 0 && height > 0 ? width / height : 1;
  columns_ = width > 0 ? std::clamp(static_cast<int>(std::sqrt(static_cast<Extended>(buckets) * aspect)), 1, 4096) : 1;
  rows_ = height > 0 ? std::clamp(static_cast<int>(static_cast<Extended>(buckets) / columns_), 1, 4096) : 1;
  bucketWidth_ = width > 0 ? width / columns_ : 1;
  bucketHeight_ = height > 0 ? height / rows_ : 1;
  // Counted, then filled, each bucket's records in paint order.
  starts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
  const auto forEachBucket = [this](const Span& span, auto&& visit) {
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        visit(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column));
      }
    }
  };
  std::vector<bool> large(order_.size(), false);
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const Span span = spanOf(boxes[i]);
    const long count = static_cast<long>(span.lastColumn - span.firstColumn + 1) * (span.lastRow - span.firstRow + 1);
    if (count > kMostBucketsOfARecord) {
      large[i] = true;
      large_.push_back(static_cast<std::uint32_t>(i));
      largeBoxes_.push_back(boxes[i]);
      continue;
    }
    forEachBucket(span, [this](std::size_t bucket) { ++starts_[bucket + 1]; });
  }
  for (std::size_t b = 1; b < starts_.size(); ++b) starts_[b] += starts_[b - 1];
  items_.resize(starts_.back());
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (large[i]) continue;
    forEachBucket(spanOf(boxes[i]),
                  [&](std::size_t bucket) { items_[next[bucket]++] = static_cast<std::uint32_t>(i); });
  }
}

BoardIndex::Span BoardIndex::spanOf(const MilBox& box) const {
  const auto cell = [](Extended at, Extended origin, Extended size, int count) {
    const Extended index = std::floor((at - origin) / size);
    if (!(index >= 0)) return 0;
    return index >= count - 1 ? count - 1 : static_cast<int>(index);
  };
  return {cell(box.left, reach_.left, bucketWidth_, columns_), cell(box.right, reach_.left, bucketWidth_, columns_),
          cell(box.bottom, reach_.bottom, bucketHeight_, rows_), cell(box.top, reach_.bottom, bucketHeight_, rows_)};
}

std::vector<std::uint32_t> BoardIndex::touching(const MilBox& box) const {
  std::vector<std::uint32_t> found;
  if (order_.empty() || box.Empty() || !overlaps(box, reach_)) return found;
  const Span span = spanOf(box);
  for (int row = span.firstRow; row <= span.lastRow; ++row) {
    const std::size_t first = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
    found.insert(found.end(), items_.begin() + starts_[first + static_cast<std::size_t>(span.firstColumn)],
                 items_.begin() + starts_[first + static_cast<std::size_t>(span.lastColumn) + 1]);
  }
  for (std::size_t i = 0; i < large_.size(); ++i) {
    if (overlaps(box, largeBoxes_[i])) found.push_back(large_[i]);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace kelvane::ui

#include "geometry/BoardIndex.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

// About this many records to a bucket, and no more buckets than this.
constexpr std::size_t kRecordsPerBucket = 4;
constexpr std::size_t kMostBuckets = std::size_t{1} << 20;
// A record over more buckets than this is looked at by its box instead.
constexpr long kMostBucketsOfARecord = 64;

template <typename Record>
void AddLayer(std::vector<BoardItem>& order, const std::vector<Record>& records, BoardItem::Kind kind, int layer) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].layer == layer) order.push_back({kind, static_cast<std::uint32_t>(i)});
  }
}

std::vector<BoardItem> InPaintOrder(const Board& board) {
  std::vector<BoardItem> order;
  for (int layer : kLayersInPaintOrder) {
    AddLayer(order, board.fills, BoardItem::Fill, layer);
    AddLayer(order, board.tracks, BoardItem::Track, layer);
    AddLayer(order, board.arcs, BoardItem::Arc, layer);
    AddLayer(order, board.pads, BoardItem::Pad, layer);
    if (layer == kMultiLayer) {
      for (std::size_t i = 0; i < board.vias.size(); ++i)
        order.push_back({BoardItem::Via, static_cast<std::uint32_t>(i)});
    }
    AddLayer(order, board.strings, BoardItem::String, layer);
  }
  return order;
}

}  // namespace

BoardIndex::BoardIndex(const Board& board) : order_(InPaintOrder(board)) {
  boxes_.reserve(order_.size());
  std::vector<Span> spans;
  spans.reserve(order_.size());
  for (const BoardItem& item : order_) {
    const MilBox ink = VisitRecord(board, item, [](const auto& record) { return InkBox(record); });
    boxes_.push_back(BoundsOf(ink));
    reach_.Include(ink);
  }
  if (order_.empty()) return;
  const std::size_t buckets = std::clamp<std::size_t>(order_.size() / kRecordsPerBucket, 1, kMostBuckets);
  const Extended width = reach_.right - reach_.left;
  const Extended height = reach_.top - reach_.bottom;
  const Extended aspect = width > 0 && height > 0 ? width / height : 1;
  columns_ = width > 0 ? std::clamp(static_cast<int>(std::sqrt(static_cast<Extended>(buckets) * aspect)), 1, 4096) : 1;
  rows_ = height > 0 ? std::clamp(static_cast<int>(static_cast<Extended>(buckets) / columns_), 1, 4096) : 1;
  columnsPerMil_ = width > 0 ? static_cast<double>(columns_ / width) : 1;
  rowsPerMil_ = height > 0 ? static_cast<double>(rows_ / height) : 1;
  // Counted, then filled, each bucket's records in paint order.
  starts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
  const auto forEachBucket = [this](const Span& span, auto&& visit) {
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        visit(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column));
      }
    }
  };
  for (std::uint32_t i = 0; i < order_.size(); ++i) {
    const Bounds& bounds = boxes_[i];
    spans.push_back(SpanOf({bounds.left, bounds.bottom, bounds.right, bounds.top}));
    const Span& span = spans.back();
    const long count = static_cast<long>(span.lastColumn - span.firstColumn + 1) * (span.lastRow - span.firstRow + 1);
    if (count > kMostBucketsOfARecord) {
      large_.push_back(i);
      spans.back() = {0, -1, 0, -1};
      continue;
    }
    forEachBucket(span, [this](std::size_t bucket) { ++starts_[bucket + 1]; });
  }
  for (std::size_t b = 1; b < starts_.size(); ++b) starts_[b] += starts_[b - 1];
  items_.resize(starts_.back());
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (std::uint32_t i = 0; i < order_.size(); ++i) {
    forEachBucket(spans[i], [&](std::size_t bucket) { items_[next[bucket]++] = i; });
  }
}

namespace {

// The nearest double at or below (or above) the value: most coordinates are
// whole mils, which a double holds exactly.
double AtOrBelow(Extended value) {
  const auto near = static_cast<double>(value);
  return static_cast<Extended>(near) <= value ? near : std::nextafter(near, -std::numeric_limits<double>::infinity());
}

double AtOrAbove(Extended value) {
  const auto near = static_cast<double>(value);
  return static_cast<Extended>(near) >= value ? near : std::nextafter(near, std::numeric_limits<double>::infinity());
}

}  // namespace

BoardIndex::Bounds BoardIndex::BoundsOf(const MilBox& box) {
  return {AtOrBelow(box.left), AtOrBelow(box.bottom), AtOrAbove(box.right), AtOrAbove(box.top)};
}

BoardIndex::Span BoardIndex::SpanOf(const MilBox& box) const {
  const auto cell = [](Extended at, Extended origin, double perMil, int count) {
    const double index = static_cast<double>(at - origin) * perMil;
    if (!(index >= 0)) return 0;
    return index >= count - 1 ? count - 1 : static_cast<int>(index);
  };
  return {cell(box.left, reach_.left, columnsPerMil_, columns_), cell(box.right, reach_.left, columnsPerMil_, columns_),
          cell(box.bottom, reach_.bottom, rowsPerMil_, rows_), cell(box.top, reach_.bottom, rowsPerMil_, rows_)};
}

std::vector<std::uint32_t> BoardIndex::Touching(const MilBox& box) const {
  std::vector<std::uint32_t> found;
  if (order_.empty() || box.Empty() || !Overlap(box, reach_)) return found;
  const Span span = SpanOf(box);
  for (int row = span.firstRow; row <= span.lastRow; ++row) {
    const std::size_t first = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
    found.insert(found.end(), items_.begin() + starts_[first + static_cast<std::size_t>(span.firstColumn)],
                 items_.begin() + starts_[first + static_cast<std::size_t>(span.lastColumn) + 1]);
  }
  for (const std::uint32_t place : large_) {
    if (BoundsOf(box).Overlaps(boxes_[place])) found.push_back(place);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace kelvane

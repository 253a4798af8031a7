#include "geometry/BoardIndex.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

#include "parallel/SharedBlocks.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

// About this many records to a bucket, and no more buckets than this.
constexpr std::size_t kRecordsPerBucket = 4;
constexpr std::size_t kMostBuckets = std::size_t{1} << 20;
// A record over more buckets than this is looked at by its box instead.
constexpr long kMostBucketsOfARecord = 64;

// A board this large is indexed in parts on every processor.
constexpr std::size_t kRecordsPerPart = 16384;

unsigned IndexThreads(std::size_t records) {
  return records >= 2 * kRecordsPerPart ? std::max(1U, std::thread::hardware_concurrency()) : 1;
}

// Calls visit(place) for every place of part `part` of `count`.
template <typename Visit>
void ForPlacesOfPart(std::size_t part, std::size_t count, Visit&& visit) {
  const auto [first, end] = ItemsOf(part, count, kRecordsPerPart);
  for (std::size_t place = first; place < end; ++place) visit(static_cast<std::uint32_t>(place));
}

constexpr std::size_t kKinds = BoardItem::String + 1;

// Calls visit(item, layer) for every record, kind by kind in the order of
// their kinds, each kind's in the board's order; a via's layer is the
// multilayer it is painted on.
template <typename Visit>
void ForEachRecord(const Board& board, Visit&& visit) {
  const auto each = [&](const auto& records, BoardItem::Kind kind) {
    for (std::size_t i = 0; i < records.size(); ++i)
      visit(BoardItem{kind, static_cast<std::uint32_t>(i)}, records[i].layer);
  };
  each(board.fills, BoardItem::Fill);
  each(board.tracks, BoardItem::Track);
  each(board.arcs, BoardItem::Arc);
  each(board.pads, BoardItem::Pad);
  for (std::size_t i = 0; i < board.vias.size(); ++i)
    visit(BoardItem{BoardItem::Via, static_cast<std::uint32_t>(i)}, kMultiLayer);
  each(board.strings, BoardItem::String);
}

// Where a record comes in the paint order: its layer's place, then its
// kind's; none for a layer that is not drawn.
std::optional<std::size_t> PaintKey(BoardItem item, std::int32_t layer) {
  if (layer < 0 || static_cast<std::size_t>(layer) >= kLayers.size() ||
      !kLayers[static_cast<std::size_t>(layer)].onBoard)
    return std::nullopt;
  return static_cast<std::size_t>(kLayers[static_cast<std::size_t>(layer)].paintOrder) * kKinds + item.kind;
}

// The records sorted by their keys in one count and one pass, each key's in
// the order ForEachRecord meets them.
std::vector<BoardItem> InPaintOrder(const Board& board) {
  std::vector<std::uint32_t> next(kLayersInPaintOrder.size() * kKinds + 1, 0);
  ForEachRecord(board, [&](BoardItem item, std::int32_t layer) {
    if (const auto key = PaintKey(item, layer)) ++next[*key + 1];
  });
  for (std::size_t k = 1; k < next.size(); ++k) next[k] += next[k - 1];
  std::vector<BoardItem> order(next.back());
  ForEachRecord(board, [&](BoardItem item, std::int32_t layer) {
    if (const auto key = PaintKey(item, layer)) order[next[*key]++] = item;
  });
  return order;
}

}  // namespace

BoardIndex::BoardIndex(const Board& board) : order_(InPaintOrder(board)) {
  if (order_.empty()) return;
  const unsigned threads = IndexThreads(order_.size());
  BoxRecords(board, threads);
  LayGrid();
  FindFirstCells(threads);
  FillBuckets();
}

void BoardIndex::BoxRecords(const Board& board, unsigned threads) {
  boxes_.resize(order_.size());
  std::vector<MilBox> reaches(PartCount(order_.size(), kRecordsPerPart));
  // Each part's reach kept on its thread until the part is done: parts
  // written to place by place share cache lines.
  DoSharedBlocks(threads, reaches.size(), [&](std::size_t part) {
    MilBox reach;
    ForPlacesOfPart(part, order_.size(), [&](std::uint32_t place) {
      const MilBox ink = VisitRecord(board, order_[place], [](const auto& record) { return InkBox(record); });
      boxes_[place] = BoundsOf(ink);
      reach.Include(ink);
    });
    reaches[part] = reach;
  });
  for (const MilBox& reach : reaches) reach_.Include(reach);
  reachBounds_ = BoundsOf(reach_);
}

void BoardIndex::LayGrid() {
  const std::size_t buckets = std::clamp<std::size_t>(order_.size() / kRecordsPerBucket, 1, kMostBuckets);
  const Extended width = reach_.right - reach_.left;
  const Extended height = reach_.top - reach_.bottom;
  const Extended aspect = width > 0 && height > 0 ? width / height : 1;
  columns_ = width > 0 ? std::clamp(static_cast<int>(std::sqrt(static_cast<Extended>(buckets) * aspect)), 1, 4096) : 1;
  rows_ = height > 0 ? std::clamp(static_cast<int>(static_cast<Extended>(buckets) / columns_), 1, 4096) : 1;
  columnsPerMil_ = width > 0 ? static_cast<double>(columns_ / width) : 1;
  rowsPerMil_ = height > 0 ? static_cast<double>(rows_ / height) : 1;
}

void BoardIndex::FindFirstCells(unsigned threads) {
  firstCells_.resize(order_.size());
  DoSharedBlocks(threads, PartCount(order_.size(), kRecordsPerPart), [&](std::size_t part) {
    ForPlacesOfPart(part, order_.size(), [&](std::uint32_t place) {
      const Span span = SpanOf(boxes_[place]);
      firstCells_[place] = {static_cast<std::uint16_t>(span.firstColumn), static_cast<std::uint16_t>(span.firstRow)};
    });
  });
}

// The record's buckets; none for one over too many, which is kept apart.
std::optional<BoardIndex::Span> BoardIndex::BucketsOf(std::uint32_t place) const {
  const Span span = SpanOf(boxes_[place]);
  const long count = static_cast<long>(span.lastColumn - span.firstColumn + 1) * (span.lastRow - span.firstRow + 1);
  if (count > kMostBucketsOfARecord) return std::nullopt;
  return span;
}

// Counted, then filled, each bucket's records in paint order; each record's
// buckets worked out again for the filling, which costs less than keeping
// them (the pages for them cost most of all).
void BoardIndex::FillBuckets() {
  const auto forEachBucket = [this](const Span& span, auto&& visit) {
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column) visit(BucketAt(row, column));
    }
  };
  starts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
  for (std::uint32_t place = 0; place < order_.size(); ++place) {
    if (const std::optional<Span> span = BucketsOf(place)) {
      forEachBucket(*span, [this](std::size_t bucket) { ++starts_[bucket + 1]; });
    } else {
      large_.push_back(place);
    }
  }
  for (std::size_t b = 1; b < starts_.size(); ++b) starts_[b] += starts_[b - 1];
  items_.resize(starts_.back());
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (std::uint32_t place = 0; place < order_.size(); ++place) {
    if (const std::optional<Span> span = BucketsOf(place)) {
      forEachBucket(*span, [&](std::size_t bucket) { items_[next[bucket]++] = place; });
    }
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

BoardIndex::Span BoardIndex::SpanOf(const Bounds& bounds) const {
  const auto cell = [](double at, double origin, double perMil, int count) {
    const double index = (at - origin) * perMil;
    if (!(index >= 0)) return 0;
    return index >= count - 1 ? count - 1 : static_cast<int>(index);
  };
  const double left = reachBounds_.left, bottom = reachBounds_.bottom;
  return {cell(bounds.left, left, columnsPerMil_, columns_), cell(bounds.right, left, columnsPerMil_, columns_),
          cell(bounds.bottom, bottom, rowsPerMil_, rows_), cell(bounds.top, bottom, rowsPerMil_, rows_)};
}

std::vector<std::uint32_t> BoardIndex::Touching(const MilBox& box) const {
  std::vector<std::uint32_t> found;
  if (order_.empty() || box.Empty()) return found;
  const Bounds bounds = BoundsOf(box);
  if (!bounds.Overlaps(reachBounds_)) return found;
  const Span span = SpanOf(bounds);
  for (int row = span.firstRow; row <= span.lastRow; ++row) {
    const std::size_t first = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
    found.insert(found.end(), items_.begin() + starts_[first + static_cast<std::size_t>(span.firstColumn)],
                 items_.begin() + starts_[first + static_cast<std::size_t>(span.lastColumn) + 1]);
  }
  for (const std::uint32_t place : large_) {
    if (bounds.Overlaps(boxes_[place])) found.push_back(place);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace kelvane

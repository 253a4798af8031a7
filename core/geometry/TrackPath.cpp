#include "geometry/TrackPath.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/CopperGap.hpp"

namespace kelvane {

namespace {

BoardPoint FirstEnd(const BoardTrack& t) { return {t.x1, t.y1}; }
BoardPoint SecondEnd(const BoardTrack& t) { return {t.x2, t.y2}; }
bool ZeroLength(const BoardTrack& t) { return FirstEnd(t) == SecondEnd(t); }
bool IsCopper(std::int32_t layer) { return layer >= kTopLayer && layer <= kBottomLayer; }

MilBox PointBox(const BoardPoint& p) {
  MilBox box;
  box.Include(MilPointOf(p));
  return box;
}

// The tracks of the layer with an end at the point: those of some length,
// and those of none.
struct EndsAt {
  std::vector<std::uint32_t> long_;
  std::vector<std::uint32_t> zero;
};

// Into `ends`, emptied first and kept from one point to the next, so that a
// long run's walk does not ask for room at every point.
void TracksEndingAt(const Board& board, const BoardIndex& index, const BoardPoint& p, std::int32_t layer,
                    EndsAt& ends) {
  ends.long_.clear();
  ends.zero.clear();
  index.AnyNear(PointBox(p), [&](std::uint32_t place) {
    const BoardItem item = index.PaintOrder()[place];
    if (item.kind != BoardItem::Track) return false;
    const BoardTrack& t = board.tracks[item.index];
    if (t.layer != layer || !(FirstEnd(t) == p || SecondEnd(t) == p)) return false;
    (ZeroLength(t) ? ends.zero : ends.long_).push_back(item.index);
    return false;
  });
}

std::optional<std::uint32_t> NearestTrack(const Board& board, const BoardIndex& index, MilPoint at,
                                          Extended tolerance) {
  std::optional<std::uint32_t> nearest;
  Extended best = std::numeric_limits<Extended>::infinity();
  MilBox box;
  box.Include(at, tolerance, tolerance);
  index.AnyNear(box, [&](std::uint32_t place) {
    const BoardItem item = index.PaintOrder()[place];
    if (item.kind != BoardItem::Track) return false;
    const BoardTrack& t = board.tracks[item.index];
    if (!IsCopper(t.layer) || ZeroLength(t)) return false;
    const Extended gap = DistanceToSegment(at, MilPointOf(FirstEnd(t)), MilPointOf(SecondEnd(t))) -
                         std::fabs(static_cast<Extended>(t.width)) / 2;
    if (gap <= tolerance && gap < best) {
      best = gap;
      nearest = item.index;
    }
    return false;
  });
  return nearest;
}

// Walks from `track`'s end `from` on along the tracks that continue it,
// giving the points passed and taking the tracks into `path`; `taken` marks
// the board's tracks the path holds, so that a long run is walked in linear
// time.
std::vector<BoardPoint> Walk(const Board& board, const BoardIndex& index, std::uint32_t track, BoardPoint from,
                             TrackPath& path, std::vector<bool>& taken) {
  std::vector<BoardPoint> points;
  const std::uint32_t first = track;
  EndsAt ends;
  for (;;) {
    const BoardTrack& t = board.tracks[track];
    const BoardPoint next = FirstEnd(t) == from ? SecondEnd(t) : FirstEnd(t);
    points.push_back(next);
    TracksEndingAt(board, index, next, path.layer, ends);
    for (const std::uint32_t zero : ends.zero) {
      if (!taken[zero]) path.tracks.push_back(zero);
      taken[zero] = true;
    }
    if (ends.long_.size() != 2) return points;
    const std::uint32_t following = ends.long_[0] == track ? ends.long_[1] : ends.long_[0];
    if (following == first) {
      path.closed = true;
      return points;
    }
    if (taken[following]) return points;
    taken[following] = true;
    path.tracks.push_back(following);
    path.widest = std::max(path.widest, std::fabs(static_cast<Extended>(board.tracks[following].width)));
    track = following;
    from = next;
  }
}

Extended SignedArea(const std::vector<MilPoint>& points) {
  Extended area = 0;
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    area += points[k].x * points[k + 1].y - points[k + 1].x * points[k].y;
  }
  return area / 2;
}

bool FartherLeft(const MilPoint& a, const MilPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

}  // namespace

std::optional<MilPoint> TrackPointAt(const Board& board, const BoardIndex& index, MilPoint at, Extended tolerance) {
  const std::optional<std::uint32_t> track = NearestTrack(board, index, at, tolerance);
  if (!track) return std::nullopt;
  const BoardTrack& t = board.tracks[*track];
  return NearestOnSegment(at, MilPointOf(FirstEnd(t)), MilPointOf(SecondEnd(t)));
}

void OrientPath(std::vector<MilPoint>& points, bool closed) {
  if (points.size() < 2) return;
  const bool reverse = closed ? SignedArea(points) < 0 : FartherLeft(points.back(), points.front());
  if (reverse) std::ranges::reverse(points);
}

std::optional<TrackPath> TrackPathThrough(const Board& board, const BoardIndex& index, MilPoint at,
                                          Extended tolerance) {
  const std::optional<std::uint32_t> start = NearestTrack(board, index, at, tolerance);
  if (!start) return std::nullopt;
  const BoardTrack& track = board.tracks[*start];
  TrackPath path;
  path.layer = track.layer;
  path.widest = std::fabs(static_cast<Extended>(track.width));
  path.tracks.push_back(*start);
  std::vector<bool> taken(board.tracks.size(), false);
  taken[*start] = true;
  const std::vector<BoardPoint> forward = Walk(board, index, *start, FirstEnd(track), path, taken);
  std::vector<BoardPoint> backward;
  if (!path.closed) backward = Walk(board, index, *start, SecondEnd(track), path, taken);
  // Backward from the first end, which a closed run comes back to.
  if (path.closed) path.points.push_back(MilPointOf(FirstEnd(track)));
  for (auto point = backward.rbegin(); point != backward.rend(); ++point) path.points.push_back(MilPointOf(*point));
  for (const BoardPoint& point : forward) path.points.push_back(MilPointOf(point));
  OrientPath(path.points, path.closed);
  return path;
}

}  // namespace kelvane

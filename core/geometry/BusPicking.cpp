#include "geometry/BusPicking.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace kelvane {

namespace {

struct Direction {
  Extended x = 0;
  Extended y = 0;
};

Direction UnitFrom(const BoardPoint& from, const BoardPoint& to) {
  const Extended dx = static_cast<Extended>(to.x - from.x), dy = static_cast<Extended>(to.y - from.y);
  const Extended length = std::hypot(dx, dy);
  return length > 0 ? Direction{dx / length, dy / length} : Direction{};
}

Extended Dot(const Direction& a, const Direction& b) { return a.x * b.x + a.y * b.y; }
Extended Cross(const Direction& a, const Direction& b) { return a.x * b.y - a.y * b.x; }
Direction Offset(const BoardPoint& from, const BoardPoint& to) {
  return {static_cast<Extended>(to.x - from.x), static_cast<Extended>(to.y - from.y)};
}

// A track end on the bisector and the tracks that end there.
struct MeetingPoint {
  std::vector<std::size_t> tracks;
};

BoardPoint EndAt(const BoardTrack& track, bool second) {
  return second ? BoardPoint{track.x2, track.y2} : BoardPoint{track.x1, track.y1};
}

BoardPoint FarEnd(const BoardTrack& track, const BoardPoint& end) { return EndAt(track, EndAt(track, false) == end); }

// The track end nearest the point; ties keep the first found. Doubles
// tell near from far well enough here, and twice as fast.
std::optional<BoardPoint> NearestEnd(const Board& board, MilPoint at) {
  std::optional<BoardPoint> nearest;
  double best = 0;
  const auto x = static_cast<double>(at.x), y = static_cast<double>(at.y);
  for (const BoardTrack& track : board.tracks) {
    for (const bool second : {false, true}) {
      const BoardPoint end = EndAt(track, second);
      const double dx = x - static_cast<double>(end.x), dy = y - static_cast<double>(end.y);
      const double distance = dx * dx + dy * dy;
      if (!nearest || distance < best) {
        nearest = end;
        best = distance;
      }
    }
  }
  return nearest;
}

// The corner at a meeting point: exactly two free tracks of one layer, of
// some length and not in line; the first of them is the one nearer `first`'s
// direction where it is given.
std::optional<BusCorner> CornerOf(const Board& board, const BoardPoint& at, const MeetingPoint& meeting,
                                  const Direction* first) {
  if (meeting.tracks.size() != 2) return std::nullopt;
  const BoardTrack* a = &board.tracks[meeting.tracks[0]];
  const BoardTrack* b = &board.tracks[meeting.tracks[1]];
  if (a->place.component >= 0 || b->place.component >= 0 || a->layer != b->layer) return std::nullopt;
  BusCorner corner{at, FarEnd(*a, at), FarEnd(*b, at), meeting.tracks[0], meeting.tracks[1], a->layer, a->width, 0};
  if (corner.from == at || corner.to == at) return std::nullopt;
  if (Cross(UnitFrom(at, corner.from), UnitFrom(at, corner.to)) == 0) return std::nullopt;
  if (first != nullptr && Dot(UnitFrom(at, corner.to), *first) > Dot(UnitFrom(at, corner.from), *first)) {
    std::swap(corner.from, corner.to);
    std::swap(corner.firstTrack, corner.secondTrack);
    corner.width = b->width;
  }
  return corner;
}

// Whether two corners' legs along one direction run side by side: their
// stretches along it overlap.
bool Beside(const BusCorner& a, const BoardPoint& aFar, const BusCorner& b, const BoardPoint& bFar,
            const Direction& leg) {
  const auto along = [&](const BoardPoint& point) { return Dot(Offset(a.corner, point), leg); };
  const Extended aLow = std::min(along(a.corner), along(aFar)), aHigh = std::max(along(a.corner), along(aFar));
  const Extended bLow = std::min(along(b.corner), along(bFar)), bHigh = std::max(along(b.corner), along(bFar));
  return aLow < bHigh && bLow < aHigh;
}

bool Parallel(const Direction& a, const Direction& b) {
  return std::fabs(std::atan2(Cross(a, b), Dot(a, b))) * 180 / std::numbers::pi_v<Extended> <= kParallelDegrees;
}

MeetingPoint MeetingAt(const Board& board, const BoardPoint& point) {
  MeetingPoint meeting;
  for (std::size_t i = 0; i < board.tracks.size(); ++i) {
    const BoardTrack& track = board.tracks[i];
    if (EndAt(track, false) == point || EndAt(track, true) == point) meeting.tracks.push_back(i);
  }
  return meeting;
}

// The meeting points of the board's track ends within a mil of the line
// through `origin` along `direction`, by their place along it. Each end is
// tried in doubles, a mil being far above their rounding at any board's size.
std::map<Extended, std::pair<BoardPoint, MeetingPoint>> MeetingsOnLine(const Board& board, const BoardPoint& origin,
                                                                       const Direction& direction) {
  const auto dx = static_cast<double>(direction.x), dy = static_cast<double>(direction.y);
  std::map<BoardPoint, MeetingPoint,
           decltype([](const BoardPoint& a, const BoardPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; })>
      meetings;
  for (std::size_t i = 0; i < board.tracks.size(); ++i) {
    for (const bool second : {false, true}) {
      const BoardPoint end = EndAt(board.tracks[i], second);
      const auto ox = static_cast<double>(end.x - origin.x), oy = static_cast<double>(end.y - origin.y);
      if (std::fabs(ox * dy - oy * dx) <= 1) meetings[end].tracks.push_back(i);
    }
  }
  std::map<Extended, std::pair<BoardPoint, MeetingPoint>> byPlace;
  for (auto& [point, meeting] : meetings)
    byPlace.emplace(Dot(Offset(origin, point), direction), std::pair{point, meeting});
  return byPlace;
}

}  // namespace

std::variant<BusPick, BusRefusal> PickBus(const Board& board, MilPoint at) {
  const std::optional<BoardPoint> nearest = NearestEnd(board, at);
  if (!nearest) return BusRefusal{BusRefusalKind::NoCorner, {}, std::nullopt, 0};
  const BoardPoint origin = *nearest;
  const std::optional<BusCorner> picked = CornerOf(board, origin, MeetingAt(board, origin), nullptr);
  if (!picked) return BusRefusal{BusRefusalKind::NoCorner, origin, std::nullopt, 0};
  const Direction first = UnitFrom(origin, picked->from), second = UnitFrom(origin, picked->to);
  const Extended bisectorLength = std::hypot(first.x + second.x, first.y + second.y);
  const Direction inward{(first.x + second.x) / bisectorLength, (first.y + second.y) / bisectorLength};
  BusPick pick;
  pick.halfAngle = std::acos(std::clamp(Dot(first, second), Extended{-1}, Extended{1})) / 2;
  const auto line = MeetingsOnLine(board, origin, inward);
  const auto start = std::ranges::find_if(line, [&](const auto& entry) { return entry.second.first == origin; });
  std::vector<BusCorner> found{*picked};
  // Outward from the corner picked, each way, while the legs run beside the last.
  const auto extend = [&](auto from, auto to) {
    BusCorner last = *picked;
    for (auto entry = from; entry != to; ++entry) {
      std::optional<BusCorner> corner = CornerOf(board, entry->second.first, entry->second.second, &first);
      if (!corner) continue;
      if (!Beside(last, last.from, *corner, corner->from, first) || !Beside(last, last.to, *corner, corner->to, second))
        break;
      corner->inward = entry->first;
      found.push_back(*corner);
      last = *corner;
    }
  };
  extend(std::next(start), line.end());
  extend(std::make_reverse_iterator(start), line.rend());
  for (const BusCorner& corner : found) {
    const BoardTrack& firstTrack = board.tracks[corner.firstTrack];
    const BoardTrack& secondTrack = board.tracks[corner.secondTrack];
    if (corner.layer != picked->layer) {
      return BusRefusal{BusRefusalKind::OtherLayer, corner.corner, firstTrack, picked->layer};
    }
    if (!Parallel(UnitFrom(corner.corner, corner.from), first)) {
      return BusRefusal{BusRefusalKind::NotParallel, corner.corner, firstTrack, picked->layer};
    }
    if (!Parallel(UnitFrom(corner.corner, corner.to), second)) {
      return BusRefusal{BusRefusalKind::NotParallel, corner.corner, secondTrack, picked->layer};
    }
  }
  std::ranges::sort(found, std::greater{}, &BusCorner::inward);
  pick.corners = std::move(found);
  return pick;
}

}  // namespace kelvane

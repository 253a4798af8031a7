#include "geometry/OffsetPath.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {

namespace {

// Directions closer than this to one line count as one.
constexpr Extended kParallel = 1e-12L;

MilPoint Plus(const MilPoint& a, const MilPoint& d, Extended s) { return {a.x + d.x * s, a.y + d.y * s}; }
Extended Cross(const MilPoint& a, const MilPoint& b) { return a.x * b.y - a.y * b.x; }
Extended Dot(const MilPoint& a, const MilPoint& b) { return a.x * b.x + a.y * b.y; }
MilPoint Minus(const MilPoint& a, const MilPoint& b) { return {a.x - b.x, a.y - b.y}; }

// One segment of the polyline moved by the offset, and how much of it stays.
struct Piece {
  std::size_t segment = 0;
  MilPoint origin;     // its first point, moved
  MilPoint direction;  // of unit length
  Extended start = 0;  // along it from the origin
  Extended end = 0;
  MilPoint corner;  // the polyline's point at its end, the centre of a round join
  bool roundAfter = false;
};

std::vector<MilPoint> WithoutRepeats(std::span<const MilPoint> points) {
  std::vector<MilPoint> kept;
  for (const MilPoint& p : points) {
    if (kept.empty() || p.x != kept.back().x || p.y != kept.back().y) kept.push_back(p);
  }
  return kept;
}

// A closed polyline opened in the middle of its longest segment, so that
// the offset path's two ends meet on one straight line.
std::vector<MilPoint> OpenedInTheMiddle(const std::vector<MilPoint>& loop) {
  std::size_t longest = 0;
  Extended most = -1;
  for (std::size_t k = 0; k + 1 < loop.size(); ++k) {
    const Extended length = std::hypot(loop[k + 1].x - loop[k].x, loop[k + 1].y - loop[k].y);
    if (length > most) {
      most = length;
      longest = k;
    }
  }
  const MilPoint middle{(loop[longest].x + loop[longest + 1].x) / 2, (loop[longest].y + loop[longest + 1].y) / 2};
  std::vector<MilPoint> opened{middle};
  // Round from the far end of the longest segment back to its near end.
  for (std::size_t k = 1; k < loop.size(); ++k) opened.push_back(loop[(longest + k) % (loop.size() - 1)]);
  opened.push_back(middle);
  return opened;
}

// Joins `next` to the pieces kept: round outside the bend, cut where the two
// offset lines meet inside it, dropping pieces the bend leaves no room for.
void Join(std::vector<Piece>& pieces, Piece next, Extended offset) {
  while (!pieces.empty()) {
    Piece& top = pieces.back();
    const bool adjacent = top.segment + 1 == next.segment;
    const Extended cross = Cross(top.direction, next.direction);
    const bool parallel = std::fabs(cross) < kParallel;
    if (parallel || cross * offset < 0) {
      top.roundAfter = adjacent && !(parallel && Dot(top.direction, next.direction) > 0);
      break;
    }
    const MilPoint between = Minus(next.origin, top.origin);
    const Extended t = Cross(between, next.direction) / cross;
    const Extended u = Cross(between, top.direction) / cross;
    if (u > next.end) return;
    if (t < top.start) {
      pieces.pop_back();
      if (!pieces.empty()) pieces.back().roundAfter = false;
      continue;
    }
    top.end = t;
    next.start = u;
    break;
  }
  pieces.push_back(next);
}

// The chords of the round join about `corner` from `from` turning by `turn`.
void AppendRound(std::vector<MilPoint>& path, const MilPoint& corner, const MilPoint& from, Extended turn,
                 Extended radius, Extended tolerance) {
  const Extended step =
      tolerance < radius ? 2 * std::acos(1 - tolerance / radius) : std::numbers::pi_v<Extended> / 2;
  const auto steps = static_cast<int>(std::ceil(std::fabs(turn) / step));
  const MilPoint arm = Minus(from, corner);
  for (int k = 1; k < steps; ++k) {
    const Extended angle = turn * k / steps;
    const Extended c = std::cos(angle), s = std::sin(angle);
    path.push_back({corner.x + arm.x * c - arm.y * s, corner.y + arm.x * s + arm.y * c});
  }
}

}  // namespace

std::vector<MilPoint> OffsetPath(std::span<const MilPoint> given, Extended offset, bool closed, Extended tolerance) {
  std::vector<MilPoint> points = WithoutRepeats(given);
  if (closed && points.size() >= 3) points = OpenedInTheMiddle(points);
  std::vector<Piece> pieces;
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const MilPoint along = Minus(points[k + 1], points[k]);
    const Extended length = std::hypot(along.x, along.y);
    const MilPoint direction{along.x / length, along.y / length};
    const MilPoint normal{-direction.y, direction.x};
    Join(pieces, {k, Plus(points[k], normal, offset), direction, 0, length, points[k + 1], false}, offset);
  }
  std::vector<MilPoint> path;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const Piece& piece = pieces[k];
    path.push_back(Plus(piece.origin, piece.direction, piece.start));
    path.push_back(Plus(piece.origin, piece.direction, piece.end));
    if (!piece.roundAfter || k + 1 == pieces.size()) continue;
    const Piece& next = pieces[k + 1];
    const Extended cross = Cross(piece.direction, next.direction);
    const Extended turn = std::fabs(cross) < kParallel ? (offset > 0 ? -1 : 1) * std::numbers::pi_v<Extended>
                                                       : std::atan2(cross, Dot(piece.direction, next.direction));
    AppendRound(path, piece.corner, path.back(), turn, std::fabs(offset), tolerance);
  }
  return path;
}

std::vector<Extended> LengthsAlong(std::span<const MilPoint> path) {
  std::vector<Extended> along;
  along.reserve(path.size());
  Extended length = 0;
  for (std::size_t k = 0; k < path.size(); ++k) {
    if (k > 0) length += std::hypot(path[k].x - path[k - 1].x, path[k].y - path[k - 1].y);
    along.push_back(length);
  }
  return along;
}

MilPoint PointAlong(std::span<const MilPoint> path, std::span<const Extended> along, Extended length) {
  const auto after = std::upper_bound(along.begin(), along.end(), length);
  if (after == along.begin()) return path.front();
  if (after == along.end()) return path.back();
  const auto k = static_cast<std::size_t>(after - along.begin());
  const Extended span = along[k] - along[k - 1];
  const Extended t = span > 0 ? (length - along[k - 1]) / span : 0;
  return {path[k - 1].x + (path[k].x - path[k - 1].x) * t, path[k - 1].y + (path[k].y - path[k - 1].y) * t};
}

}  // namespace kelvane

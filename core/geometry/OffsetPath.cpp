#include "geometry/OffsetPath.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {

namespace {

// In double: the vias along the path are rounded to whole mils, and the
// extended type's ten-byte values, copied about in a piece, cost more than
// all of the arithmetic. From the path's first point, which the format's
// 64-bit coordinates may put beyond where a double holds every mil.
struct Vec {
  double x = 0;
  double y = 0;
};

// Directions closer than this to one line count as one.
constexpr double kParallel = 1e-12;

Vec Plus(const Vec& a, const Vec& d, double s) { return {a.x + d.x * s, a.y + d.y * s}; }
double Cross(const Vec& a, const Vec& b) { return a.x * b.y - a.y * b.x; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y; }
Vec Minus(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y}; }
double Length(const Vec& v) { return std::hypot(v.x, v.y); }

// One segment of the polyline moved by the offset, and how much of it stays.
struct Piece {
  std::size_t segment = 0;
  Vec origin;        // its first point, moved
  Vec direction;     // of unit length
  double start = 0;  // along it from the origin
  double end = 0;
  Vec corner;  // the polyline's point at its end, the centre of a round join
  bool roundAfter = false;
};

std::vector<Vec> WithoutRepeats(std::span<const MilPoint> points, const MilPoint& origin) {
  std::vector<Vec> kept;
  kept.reserve(points.size());
  for (const MilPoint& p : points) {
    const Vec v{static_cast<double>(p.x - origin.x), static_cast<double>(p.y - origin.y)};
    if (kept.empty() || v.x != kept.back().x || v.y != kept.back().y) kept.push_back(v);
  }
  return kept;
}

// A closed polyline opened in the middle of its longest segment, so that
// the offset path's two ends meet on one straight line.
std::vector<Vec> OpenedInTheMiddle(const std::vector<Vec>& loop) {
  std::size_t longest = 0;
  double most = -1;
  for (std::size_t k = 0; k + 1 < loop.size(); ++k) {
    const double length = Length(Minus(loop[k + 1], loop[k]));
    if (length > most) {
      most = length;
      longest = k;
    }
  }
  const Vec middle{(loop[longest].x + loop[longest + 1].x) / 2, (loop[longest].y + loop[longest + 1].y) / 2};
  std::vector<Vec> opened{middle};
  // Round from the far end of the longest segment back to its near end.
  for (std::size_t k = 1; k < loop.size(); ++k) opened.push_back(loop[(longest + k) % (loop.size() - 1)]);
  opened.push_back(middle);
  return opened;
}

// Joins `next` to the pieces kept: round outside the bend, cut where the two
// offset lines meet inside it, dropping pieces the bend leaves no room for.
void Join(std::vector<Piece>& pieces, Piece next, double offset) {
  while (!pieces.empty()) {
    Piece& top = pieces.back();
    const bool adjacent = top.segment + 1 == next.segment;
    const double cross = Cross(top.direction, next.direction);
    const bool parallel = std::fabs(cross) < kParallel;
    if (parallel || cross * offset < 0) {
      top.roundAfter = adjacent && !(parallel && Dot(top.direction, next.direction) > 0);
      break;
    }
    const Vec between = Minus(next.origin, top.origin);
    const double t = Cross(between, next.direction) / cross;
    const double u = Cross(between, top.direction) / cross;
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

MilPoint InExtended(const Vec& v, const MilPoint& origin) { return {origin.x + v.x, origin.y + v.y}; }

// The chords of the round join about `corner` from `from` turning by `turn`.
void AppendRound(std::vector<MilPoint>& path, const MilPoint& origin, const Vec& corner, const Vec& from, double turn,
                 double radius, double tolerance) {
  const double step = tolerance < radius ? 2 * std::acos(1 - tolerance / radius) : std::numbers::pi / 2;
  const auto steps = static_cast<int>(std::ceil(std::fabs(turn) / step));
  const Vec arm = Minus(from, corner);
  for (int k = 1; k < steps; ++k) {
    const double angle = turn * k / steps;
    const double c = std::cos(angle), s = std::sin(angle);
    path.push_back(InExtended({corner.x + arm.x * c - arm.y * s, corner.y + arm.x * s + arm.y * c}, origin));
  }
}

// The pieces of the offset path, each joined to the one before.
std::vector<Piece> OffsetPieces(const std::vector<Vec>& points, double offset) {
  std::vector<Piece> pieces;
  pieces.reserve(points.size());
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const Vec along = Minus(points[k + 1], points[k]);
    const double length = Length(along);
    const Vec direction{along.x / length, along.y / length};
    const Vec normal{-direction.y, direction.x};
    Join(pieces, {k, Plus(points[k], normal, offset), direction, 0, length, points[k + 1], false}, offset);
  }
  return pieces;
}

}  // namespace

std::vector<MilPoint> OffsetPath(std::span<const MilPoint> given, Extended offsetGiven, bool closed,
                                 Extended toleranceGiven) {
  const auto offset = static_cast<double>(offsetGiven), tolerance = static_cast<double>(toleranceGiven);
  const MilPoint origin = given.empty() ? MilPoint{} : given.front();
  std::vector<Vec> points = WithoutRepeats(given, origin);
  if (closed && points.size() >= 3) points = OpenedInTheMiddle(points);
  const std::vector<Piece> pieces = OffsetPieces(points, offset);
  std::vector<MilPoint> path;
  path.reserve(2 * pieces.size());
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const Piece& piece = pieces[k];
    const Vec last = Plus(piece.origin, piece.direction, piece.end);
    path.push_back(InExtended(Plus(piece.origin, piece.direction, piece.start), origin));
    path.push_back(InExtended(last, origin));
    if (!piece.roundAfter || k + 1 == pieces.size()) continue;
    const Piece& next = pieces[k + 1];
    const double cross = Cross(piece.direction, next.direction);
    const double turn = std::fabs(cross) < kParallel ? (offset > 0 ? -1 : 1) * std::numbers::pi
                                                     : std::atan2(cross, Dot(piece.direction, next.direction));
    AppendRound(path, origin, piece.corner, last, turn, std::fabs(offset), tolerance);
  }
  return path;
}

std::vector<Extended> LengthsAlong(std::span<const MilPoint> path) {
  std::vector<Extended> along;
  along.reserve(path.size());
  Extended length = 0;
  for (std::size_t k = 0; k < path.size(); ++k) {
    if (k > 0)
      length += std::sqrt((path[k].x - path[k - 1].x) * (path[k].x - path[k - 1].x) +
                          (path[k].y - path[k - 1].y) * (path[k].y - path[k - 1].y));
    along.push_back(length);
  }
  return along;
}

std::vector<MilPoint> PointsAlong(std::span<const MilPoint> path, std::span<const Extended> along,
                                  std::span<const Extended> lengths) {
  std::vector<MilPoint> points;
  points.reserve(lengths.size());
  std::size_t k = 1;  // the first point beyond the length, or path.size()
  for (const Extended length : lengths) {
    while (k < along.size() && along[k] <= length) ++k;
    if (length < along.front()) {
      points.push_back(path.front());
    } else if (k == along.size()) {
      points.push_back(path.back());
    } else {
      const Extended span = along[k] - along[k - 1];
      const Extended t = span > 0 ? (length - along[k - 1]) / span : 0;
      points.push_back(
          {path[k - 1].x + (path[k].x - path[k - 1].x) * t, path[k - 1].y + (path[k].y - path[k - 1].y) * t});
    }
  }
  return points;
}

}  // namespace kelvane

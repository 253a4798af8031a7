#pragma once

// A route of free tracks that bends as boards' routes do: a straight run, a
// quarter circle of chords turning left, and a straight run on, with the PCB
// text of its FT records; for the tests of copper that follows a board.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace kelvane::testing_support {

struct RoutePoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// From (1000, 1000) right to (2000, 1000), round the centre (2000, 1500)
// through 90 degrees in 16 chords to (2500, 1500), and up to (2500, 2500).
inline std::vector<RoutePoint> BentRoutePoints() {
  std::vector<RoutePoint> points{{1000, 1000}};
  constexpr int kChords = 16;
  for (int k = 0; k <= kChords; ++k) {
    const double angle = -std::numbers::pi / 2 + std::numbers::pi / 2 * k / kChords;
    points.push_back({std::llround(2000 + 500 * std::cos(angle)), std::llround(1500 + 500 * std::sin(angle))});
  }
  points.push_back({2500, 2500});
  return points;
}

// One FT record a segment, `width` wide on `layer`, with CR LF line ends.
inline std::string RouteRecords(const std::vector<RoutePoint>& points, int width, int layer) {
  std::string text;
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    text += "FT\r\n" + std::to_string(points[k + 1].x) + " " + std::to_string(points[k + 1].y) + " " +
            std::to_string(points[k].x) + " " + std::to_string(points[k].y) + " " + std::to_string(width) + " " +
            std::to_string(layer) + " 1\r\n";
  }
  return text;
}

// The shortest distance from the point to the route's centre line.
inline double DistanceToRoute(double x, double y, const std::vector<RoutePoint>& points) {
  double nearest = INFINITY;
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const double ax = static_cast<double>(points[k].x), ay = static_cast<double>(points[k].y);
    const double dx = static_cast<double>(points[k + 1].x) - ax, dy = static_cast<double>(points[k + 1].y) - ay;
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    nearest = std::min(nearest, std::hypot(x - (ax + t * dx), y - (ay + t * dy)));
  }
  return nearest;
}

inline double RouteLength(const std::vector<RoutePoint>& points) {
  double length = 0;
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    length += std::hypot(static_cast<double>(points[k + 1].x - points[k].x),
                         static_cast<double>(points[k + 1].y - points[k].y));
  }
  return length;
}

// The turn at each point between two segments, left positive.
inline std::vector<double> Turns(const std::vector<RoutePoint>& points) {
  std::vector<double> turns;
  for (std::size_t k = 1; k + 1 < points.size(); ++k) {
    const double a = std::atan2(static_cast<double>(points[k].y - points[k - 1].y),
                                static_cast<double>(points[k].x - points[k - 1].x));
    const double b = std::atan2(static_cast<double>(points[k + 1].y - points[k].y),
                                static_cast<double>(points[k + 1].x - points[k].x));
    turns.push_back(std::remainder(b - a, 2 * std::numbers::pi));
  }
  return turns;
}

// A side's path: on the inside of each bend each segment ends where the
// offset lines meet, O tan(turn / 2) short on either side; on the outside a
// circle of radius O joins them.
inline double SideLength(const std::vector<RoutePoint>& points, bool inside, double offset) {
  double length = RouteLength(points);
  for (const double turn : Turns(points)) {
    length += inside ? -2 * offset * std::tan(std::fabs(turn) / 2) : offset * std::fabs(turn);
  }
  return length;
}

// An open side's vias: as many pitches as fit between an offset from each end.
inline std::size_t OpenSideVias(double length, double offset, double pitch) {
  return static_cast<std::size_t>(std::floor((length - 2 * offset) / pitch + 1e-9)) + 1;
}

}  // namespace kelvane::testing_support

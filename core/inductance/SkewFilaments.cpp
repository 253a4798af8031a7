#include "inductance/SkewFilaments.hpp"

#include <array>
#include <cmath>

#include "inductance/MagneticConstant.hpp"

namespace kelvane {

namespace {

// An end of one filament seen from the other: how far each of the other's
// ends lies beyond this end's foot on the other's line (e) and from this end
// (R), and the square of this end's distance from that line,
// d^2 + s^2 sin^2 e.
struct EndToLine {
  std::array<long double, 2> along;
  std::array<long double, 2> distance;
  long double squareToLine = 0;
};

// Integral over the line's filament of dl / R: ln(e2 + R2) - ln(e1 + R1).
// Behind an end (e < 0) e + R loses its digits, and
// ln(e + R) = ln(R^2 - e^2) - ln(R - e) gives them back; the squares cancel
// where both ends lie ahead or both behind.
long double LogPotential(const EndToLine& end) {
  const auto& e = end.along;
  const auto& r = end.distance;
  if (e[0] >= 0) return std::log((e[1] + r[1]) / (e[0] + r[0]));
  if (e[1] <= 0) return std::log((r[0] - e[0]) / (r[1] - e[1]));
  return std::log((e[1] + r[1]) * (r[0] - e[0]) / end.squareToLine);
}

// s ln(...) vanishes with s: an end on the other's line, as where two
// filaments meet at a corner, is at the foot of the common perpendicular.
long double Weighted(long double sSine, const EndToLine& end) { return sSine == 0 ? 0 : sSine * LogPotential(end); }

// atan2(y1, x1) - atan2(y2, x2) for x1, x2 > 0 in one arctangent: the
// argument of (x1 + i y1)(x2 - i y2), which lies within (-pi, pi).
long double AngleBetween(long double y1, long double x1, long double y2, long double x2) {
  return std::atan2(y1 * x2 - x1 * y2, x1 * x2 + y1 * y2);
}

}  // namespace

long double SkewFilamentsMutual(const Filament& a, const Filament& b) {
  const std::array<Vector3, 2> p{a.start, a.end};
  const std::array<Vector3, 2> q{b.start, b.end};
  const Vector3 u = a.end - a.start;
  const Vector3 v = b.end - b.start;
  const long double perL = 1 / Norm(u);
  const long double perM = 1 / Norm(v);
  const Vector3 normal = Cross(u, v);
  const long double n = Norm(normal);
  const long double cosine = Dot(u, v) * perL * perM;
  const long double sine = n * perL * perM;
  const long double d = std::abs(Dot(a.start - b.start, normal)) / n;

  // s sin e and t sin e of each end from its vectors, without the feet of
  // the common perpendicular, which run off to infinity as the lines turn
  // parallel: an end that is the other's end gives exactly 0.
  std::array<long double, 2> sSine{};
  std::array<long double, 2> tSine{};
  std::array<EndToLine, 2> fromP{};
  std::array<EndToLine, 2> fromQ{};
  for (int i = 0; i < 2; ++i) {
    sSine[i] = Dot(Cross(p[i] - b.start, v), normal) * perM / n;
    tSine[i] = Dot(Cross(a.start - q[i], u), normal) * perL / n;
    fromP[i].squareToLine = d * d + sSine[i] * sSine[i];
    fromQ[i].squareToLine = d * d + tSine[i] * tSine[i];
  }
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      const Vector3 pq = q[j] - p[i];
      fromP[i].distance[j] = fromQ[j].distance[i] = Norm(pq);
      fromP[i].along[j] = Dot(v, pq) * perM;
      fromQ[j].along[i] = -Dot(u, pq) * perL;
    }
  }
  const long double logs = Weighted(sSine[1], fromP[1]) - Weighted(sSine[0], fromP[0]) + Weighted(tSine[1], fromQ[1]) -
                           Weighted(tSine[0], fromQ[0]);
  if (d == 0) return kMagneticConstantOver4Pi * cosine / sine * logs;

  // The arctangents of the corners (1, 1) and (2, 2) less those of (1, 2)
  // and (2, 1), two at a time.
  const auto y = [&](int i, int j) { return d * d * cosine + sSine[i] * tSine[j]; };
  const auto x = [&](int i, int j) { return d * fromP[i].distance[j] * sine; };
  const long double omega =
      AngleBetween(y(0, 0), x(0, 0), y(0, 1), x(0, 1)) + AngleBetween(y(1, 1), x(1, 1), y(1, 0), x(1, 0));
  return kMagneticConstantOver4Pi * cosine / sine * (logs - d * omega);
}

}  // namespace kelvane

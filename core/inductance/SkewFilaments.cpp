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
template <typename Real>
struct EndToLine {
  std::array<Real, 2> along;
  std::array<Real, 2> distance;
  Real squareToLine = 0;
};

// Integral over the line's filament of dl / R: ln(e2 + R2) - ln(e1 + R1).
// Behind an end (e < 0) e + R loses its digits, and
// ln(e + R) = ln(R^2 - e^2) - ln(R - e) gives them back; the squares cancel
// where both ends lie ahead or both behind.
template <typename Real>
Real LogPotential(const EndToLine<Real>& end) {
  const auto& e = end.along;
  const auto& r = end.distance;
  if (e[0] >= 0) return std::log((e[1] + r[1]) / (e[0] + r[0]));
  if (e[1] <= 0) return std::log((r[0] - e[0]) / (r[1] - e[1]));
  return std::log((e[1] + r[1]) * (r[0] - e[0]) / end.squareToLine);
}

// s ln(...) vanishes with s: an end on the other's line, as where two
// filaments meet at a corner, is at the foot of the common perpendicular.
template <typename Real>
Real Weighted(Real sSine, const EndToLine<Real>& end) {
  return sSine == 0 ? 0 : sSine * LogPotential(end);
}

// atan2(y1, x1) - atan2(y2, x2) for x1, x2 > 0 in one arctangent: the
// argument of (x1 + i y1)(x2 - i y2), which lies within (-pi, pi).
template <typename Real>
Real AngleBetween(Real y1, Real x1, Real y2, Real x2) {
  return std::atan2(y1 * x2 - x1 * y2, x1 * x2 + y1 * y2);
}

}  // namespace

template <typename Real>
Real SkewFilamentsMutual(const BasicFilament<Real>& a, const BasicFilament<Real>& b) {
  using Vector = BasicVector3<Real>;
  const std::array<Vector, 2> p{a.start, a.end};
  const std::array<Vector, 2> q{b.start, b.end};
  const Vector u = a.end - a.start;
  const Vector v = b.end - b.start;
  const Real perL = 1 / Norm(u);
  const Real perM = 1 / Norm(v);
  const Vector normal = Cross(u, v);
  const Real n = Norm(normal);
  const Real cosine = Dot(u, v) * perL * perM;
  const Real sine = n * perL * perM;
  const Real d = std::abs(Dot(a.start - b.start, normal)) / n;

  // s sin e and t sin e of each end from its vectors, without the feet of
  // the common perpendicular, which run off to infinity as the lines turn
  // parallel: an end that is the other's end gives exactly 0.
  std::array<Real, 2> sSine{};
  std::array<Real, 2> tSine{};
  std::array<EndToLine<Real>, 2> fromP{};
  std::array<EndToLine<Real>, 2> fromQ{};
  for (int i = 0; i < 2; ++i) {
    sSine[i] = Dot(Cross(p[i] - b.start, v), normal) * perM / n;
    tSine[i] = Dot(Cross(a.start - q[i], u), normal) * perL / n;
    fromP[i].squareToLine = d * d + sSine[i] * sSine[i];
    fromQ[i].squareToLine = d * d + tSine[i] * tSine[i];
  }
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      const Vector pq = q[j] - p[i];
      fromP[i].distance[j] = fromQ[j].distance[i] = Norm(pq);
      fromP[i].along[j] = Dot(v, pq) * perM;
      fromQ[j].along[i] = -Dot(u, pq) * perL;
    }
  }
  const Real logs = Weighted(sSine[1], fromP[1]) - Weighted(sSine[0], fromP[0]) + Weighted(tSine[1], fromQ[1]) -
                    Weighted(tSine[0], fromQ[0]);
  const auto factor = static_cast<Real>(kMagneticConstantOver4Pi) * cosine / sine;
  if (d == 0) return factor * logs;

  // The arctangents of the corners (1, 1) and (2, 2) less those of (1, 2)
  // and (2, 1), two at a time.
  const auto y = [&](int i, int j) { return d * d * cosine + sSine[i] * tSine[j]; };
  const auto x = [&](int i, int j) { return d * fromP[i].distance[j] * sine; };
  const Real omega =
      AngleBetween(y(0, 0), x(0, 0), y(0, 1), x(0, 1)) + AngleBetween(y(1, 1), x(1, 1), y(1, 0), x(1, 0));
  return factor * (logs - d * omega);
}

template double SkewFilamentsMutual(const BasicFilament<double>&, const BasicFilament<double>&);
template long double SkewFilamentsMutual(const Filament&, const Filament&);

}  // namespace kelvane

#include "inductance/FilamentMutual.hpp"

#include <algorithm>

#include "inductance/ParallelFilaments.hpp"
#include "inductance/SkewFilaments.hpp"

namespace kelvane {

namespace {

// Both closed forms lose digits as the filaments draw apart, their terms
// cancelling as the square of their distance over their length, and the
// skew form as they turn parallel, as 1 / sin e. In double, whose digits
// end at 1e-16, they keep within 1e-10 of the extended format where
// (D / l)^2 stays below 100 for the parallel form, and the larger of it
// and 1 below 3162 sin e for the skew one (D between their middles, l the
// shorter): over many pairs drawn at random the loss stays below
// 250 x 1e-16 times that ratio.
bool DoubleSuffices(const Filament& a, const Filament& b, long double squareSine, bool parallel) {
  const Vector3 apart = (a.start + a.end) - (b.start + b.end);
  const long double squareRatio =
      0.25L * Dot(apart, apart) /
      std::min(Dot(a.end - a.start, a.end - a.start), Dot(b.end - b.start, b.end - b.start));
  if (parallel) return squareRatio < 100;
  const long double loss = std::max(1.0L, squareRatio);
  return loss * loss < 1e7L * squareSine;
}

// From a's start, so that double keeps the digits of the distance between
// them and not of where they are.
BasicFilament<double> InDouble(const Filament& f, const Vector3& origin) {
  return {Converted<double>(f.start - origin), Converted<double>(f.end - origin)};
}

template <typename Form>
long double InPrecision(const Filament& a, const Filament& b, bool inDouble, Form form) {
  if (inDouble) return form(InDouble(a, a.start), InDouble(b, a.start));
  return form(a, b);
}

}  // namespace

long double MutualInductance(const Filament& a, const Filament& b) {
  const Vector3 u = a.end - a.start;
  const Vector3 v = b.end - b.start;
  if (Dot(u, v) == 0) return 0;
  const Vector3 normal = Cross(u, v);
  const long double squareSine = Dot(normal, normal) / (Dot(u, u) * Dot(v, v));
  const bool nearParallel = squareSine < kNearParallelSine * kNearParallelSine;
  const bool inDouble = DoubleSuffices(a, b, squareSine, nearParallel);
  if (nearParallel) {
    return InPrecision(a, b, inDouble, [](const auto& p, const auto& q) { return ParallelFilamentsMutual(p, q); });
  }
  return InPrecision(a, b, inDouble, [](const auto& p, const auto& q) { return SkewFilamentsMutual(p, q); });
}

}  // namespace kelvane

#include "inductance/ParallelFilaments.hpp"

#include <algorithm>
#include <cmath>

#include "inductance/MagneticConstant.hpp"

namespace kelvane {

namespace {

// On one line (d = 0) x asinh(x / d) grows as |x| ln(2 |x| / d) - |x|; all
// but |x| ln |x| is a multiple of |x|, whose four signed terms cancel for
// filaments that do not overlap.
long double GroverH(long double x, long double d) {
  if (d > 0) return x * std::asinh(x / d) - std::sqrt(x * x + d * d);
  return x == 0 ? 0 : std::abs(x) * std::log(std::abs(x));
}

Vector3 Unit(const Vector3& v) { return (1 / Norm(v)) * v; }

Vector3 Middle(const Filament& f) { return 0.5L * (f.start + f.end); }

}  // namespace

long double ParallelFilamentsMutual(const Filament& a, const Filament& b) {
  const Vector3 u = Unit(a.end - a.start);
  const Vector3 v = Unit(b.end - b.start);
  const long double cosine = Dot(u, v);
  const Vector3 axis = Unit(cosine >= 0 ? u + v : u - v);
  const Vector3 origin = Middle(a);
  const long double d = Norm(Cross(Middle(b) - origin, axis));
  const long double a1 = Dot(a.start - origin, axis);
  const long double b1 = Dot(a.end - origin, axis);
  const auto [a2, b2] = std::minmax({Dot(b.start - origin, axis), Dot(b.end - origin, axis)});
  const long double ends = GroverH(b1 - a2, d) - GroverH(a1 - a2, d) - GroverH(b1 - b2, d) + GroverH(a1 - b2, d);
  return kMagneticConstantOver4Pi * cosine * ends;
}

long double FilamentSelfInductance(long double length, long double gmd) {
  return kMagneticConstantOver4Pi * (GroverH(length, gmd) - 2 * GroverH(0, gmd) + GroverH(-length, gmd));
}

}  // namespace kelvane

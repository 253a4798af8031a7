#include "inductance/ParallelFilaments.hpp"

#include <algorithm>
#include <cmath>

#include "inductance/MagneticConstant.hpp"

namespace kelvane {

namespace {

// On one line (d = 0) x asinh(x / d) grows as |x| ln(2 |x| / d) - |x|; all
// but |x| ln |x| is a multiple of |x|, whose four signed terms cancel for
// filaments that do not overlap.
template <typename Real>
Real GroverH(Real x, Real d) {
  if (d > 0) return x * std::asinh(x / d) - std::sqrt(x * x + d * d);
  return x == 0 ? 0 : std::abs(x) * std::log(std::abs(x));
}

template <typename Real>
BasicVector3<Real> Unit(const BasicVector3<Real>& v) {
  return (1 / Norm(v)) * v;
}

template <typename Real>
BasicVector3<Real> Middle(const BasicFilament<Real>& f) {
  return Real{0.5} * (f.start + f.end);
}

}  // namespace

template <typename Real>
Real ParallelFilamentsMutual(const BasicFilament<Real>& a, const BasicFilament<Real>& b) {
  const BasicVector3<Real> u = Unit(a.end - a.start);
  const BasicVector3<Real> v = Unit(b.end - b.start);
  const Real cosine = Dot(u, v);
  const BasicVector3<Real> axis = Unit(cosine >= 0 ? u + v : u - v);
  const BasicVector3<Real> origin = Middle(a);
  const Real d = Norm(Cross(Middle(b) - origin, axis));
  const Real a1 = Dot(a.start - origin, axis);
  const Real b1 = Dot(a.end - origin, axis);
  const auto [a2, b2] = std::minmax({Dot(b.start - origin, axis), Dot(b.end - origin, axis)});
  const Real ends = GroverH(b1 - a2, d) - GroverH(a1 - a2, d) - GroverH(b1 - b2, d) + GroverH(a1 - b2, d);
  return static_cast<Real>(kMagneticConstantOver4Pi) * cosine * ends;
}

template double ParallelFilamentsMutual(const BasicFilament<double>&, const BasicFilament<double>&);
template long double ParallelFilamentsMutual(const Filament&, const Filament&);

}  // namespace kelvane

#include "inductance/FilamentMutual.hpp"

#include "inductance/ParallelFilaments.hpp"
#include "inductance/SkewFilaments.hpp"

namespace kelvane {

long double MutualInductance(const Filament& a, const Filament& b) {
  const Vector3 u = a.end - a.start;
  const Vector3 v = b.end - b.start;
  if (Dot(u, v) == 0) return 0;
  // sin^2 e = |u x v|^2 / (|u|^2 |v|^2), compared without a root or a division.
  const Vector3 normal = Cross(u, v);
  const bool nearParallel = Dot(normal, normal) < kNearParallelSine * kNearParallelSine * Dot(u, u) * Dot(v, v);
  return nearParallel ? ParallelFilamentsMutual(a, b) : SkewFilamentsMutual(a, b);
}

}  // namespace kelvane

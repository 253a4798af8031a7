#pragma once

// Filaments at an angle, in one plane or not, after Campbell ("Mutual
// inductances of circuits composed of straight wires", Physical Review 5,
// 1915) as Grover gives it ("Inductance Calculations", 1946, filaments
// inclined in different planes): with the common perpendicular of their
// lines, d long, the angle e between them and s, t the distances along them
// from its feet, Neumann's integral mu0 / 4 pi cos e dl1 dl2 / R is
// mu0 / 4 pi cos e [F(s2, t2) - F(s1, t2) - F(s2, t1) + F(s1, t1)] with
//   F(s, t) = s ln(t - s cos e + R) + t ln(s - t cos e + R)
//             - d / sin e atan((d^2 cos e + s t sin^2 e) / (d R sin e)),
// R the distance between the two ends.

#include "inductance/Filament.hpp"

namespace kelvane {

// Filaments not parallel, in henries. Nearly parallel ones lose digits to
// cancellation as 1 / sin e: MutualInductance takes them as parallel.
// In double or the extended format.
template <typename Real>
Real SkewFilamentsMutual(const BasicFilament<Real>& a, const BasicFilament<Real>& b);

}  // namespace kelvane

#pragma once

// A point or a displacement in space, in metres: in the extended format, in
// which the conductors are given and the sums made, or in double, in which
// the pairs that lose no digits to cancellation are worked out faster.

#include <cmath>
#include <type_traits>

namespace kelvane {

template <typename Real>
struct BasicVector3 {
  Real x = 0;
  Real y = 0;
  Real z = 0;
  friend bool operator==(const BasicVector3&, const BasicVector3&) = default;
};

using Vector3 = BasicVector3<long double>;

template <typename Real>
constexpr BasicVector3<Real> operator+(const BasicVector3<Real>& a, const BasicVector3<Real>& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

template <typename Real>
constexpr BasicVector3<Real> operator-(const BasicVector3<Real>& a, const BasicVector3<Real>& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

template <typename Real>
constexpr BasicVector3<Real> operator*(std::type_identity_t<Real> k, const BasicVector3<Real>& a) {
  return {k * a.x, k * a.y, k * a.z};
}

template <typename Real>
constexpr Real Dot(const BasicVector3<Real>& a, const BasicVector3<Real>& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <typename Real>
constexpr BasicVector3<Real> Cross(const BasicVector3<Real>& a, const BasicVector3<Real>& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <typename Real>
Real Norm(const BasicVector3<Real>& a) {
  return std::sqrt(Dot(a, a));
}

template <typename To, typename From>
constexpr BasicVector3<To> Converted(const BasicVector3<From>& a) {
  return {static_cast<To>(a.x), static_cast<To>(a.y), static_cast<To>(a.z)};
}

}  // namespace kelvane

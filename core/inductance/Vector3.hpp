#pragma once

// A point or a displacement in space, in metres, in the extended format, in
// which the inductance's sums are made.

#include <cmath>

namespace kelvane {

struct Vector3 {
  long double x = 0;
  long double y = 0;
  long double z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator*(long double k, const Vector3& a) { return {k * a.x, k * a.y, k * a.z}; }

constexpr long double Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline long double Norm(const Vector3& a) { return std::sqrt(Dot(a, a)); }

}  // namespace kelvane

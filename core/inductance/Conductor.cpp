#include "inductance/Conductor.hpp"

#include <cmath>
#include <stdexcept>

namespace kelvane {

namespace {

bool Positive(long double value) { return value > 0 && std::isfinite(value); }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void CheckConductor(const Conductor& conductor) {
  if (!Finite(conductor.start) || !Finite(conductor.end)) throw std::invalid_argument("a conductor's ends are finite");
  if (const auto* track = std::get_if<TrackSection>(&conductor.section)) {
    if (!Positive(track->width) || !Positive(track->thickness)) {
      throw std::invalid_argument("a track's width and thickness are more than 0");
    }
    if (conductor.start.z != conductor.end.z) throw std::invalid_argument("a track's ends are at one height");
    return;
  }
  if (!Positive(std::get<ViaSection>(conductor.section).radius)) {
    throw std::invalid_argument("a via's radius is more than 0");
  }
  if (conductor.start.x != conductor.end.x || conductor.start.y != conductor.end.y) {
    throw std::invalid_argument("a via's ends are one above the other");
  }
}

}  // namespace kelvane

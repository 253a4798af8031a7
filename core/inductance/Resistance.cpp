#include "inductance/Resistance.hpp"

#include <numbers>
#include <stdexcept>

namespace kelvane {

namespace {

// Copper's cross-section under the current.
long double AreaOf(const Conductor& conductor, long double copperThickness) {
  if (const auto* track = std::get_if<TrackSection>(&conductor.section)) return track->width * track->thickness;
  if (!(copperThickness > 0)) throw std::invalid_argument("a via's plating is more than 0 thick");
  return std::numbers::pi_v<long double> * 2 * std::get<ViaSection>(conductor.section).radius * copperThickness;
}

}  // namespace

long double CopperResistivity(long double temperatureCelsius) {
  return kCopperResistivity20C * (1 + kCopperTemperatureCoefficient * (temperatureCelsius - 20));
}

long double ResistanceOf(std::span<const Conductor> path, long double copperThickness, long double temperatureCelsius) {
  long double lengthOverArea = 0;
  for (const Conductor& conductor : path) {
    CheckConductor(conductor);
    if (conductor.start == conductor.end) continue;
    lengthOverArea += Norm(conductor.end - conductor.start) / AreaOf(conductor, copperThickness);
  }
  return CopperResistivity(temperatureCelsius) * lengthOverArea;
}

}  // namespace kelvane

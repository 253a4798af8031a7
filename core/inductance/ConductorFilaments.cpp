#include "inductance/ConductorFilaments.hpp"

#include <cmath>
#include <stdexcept>

namespace kelvane {

namespace {

// The geometric mean distance of a rectangle from itself, 0.2235 (a + b)
// within half a percent for every ratio of its sides (Rosa and Grover,
// "Formulas and Tables for the Calculation of Mutual and Self-Inductance",
// 1912); that of a thin tube is its radius.
long double RectangleGmd(long double a, long double b) { return 0.2235L * (a + b); }

// Side by side across the track's width, which lies level and square to it.
void SplitTrack(const Conductor& track, const TrackSection& section, int across,
                std::vector<SharedFilament>& filaments) {
  const Vector3 along = track.end - track.start;
  const long double level = std::hypot(along.x, along.y);
  const Vector3 sideways{-along.y / level, along.x / level, 0};
  const long double share = 1.0L / across;
  const long double gmd = RectangleGmd(section.width * share, section.thickness);
  for (int k = 0; k < across; ++k) {
    const Vector3 offset = (section.width * ((k + 0.5L) * share - 0.5L)) * sideways;
    filaments.push_back({{track.start + offset, track.end + offset}, share, gmd});
  }
}

}  // namespace

std::vector<SharedFilament> FilamentsOf(std::span<const Conductor> conductors, int across) {
  if (across < 1) throw std::invalid_argument("a track is split into at least 1 filament");
  std::vector<SharedFilament> filaments;
  for (const Conductor& conductor : conductors) {
    CheckConductor(conductor);
    if (conductor.start == conductor.end) continue;
    if (const auto* track = std::get_if<TrackSection>(&conductor.section)) {
      SplitTrack(conductor, *track, across, filaments);
    } else {
      filaments.push_back({{conductor.start, conductor.end}, 1, std::get<ViaSection>(conductor.section).radius});
    }
  }
  return filaments;
}

}  // namespace kelvane

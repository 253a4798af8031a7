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
std::vector<SharedFilament> SplitTrack(const Conductor& track, const TrackSection& section, int across) {
  const Vector3 along = track.end - track.start;
  const long double level = std::hypot(along.x, along.y);
  const Vector3 sideways{-along.y / level, along.x / level, 0};
  const long double share = 1.0L / across;
  const long double gmd = RectangleGmd(section.width * share, section.thickness);
  std::vector<SharedFilament> filaments;
  for (int k = 0; k < across; ++k) {
    const Vector3 offset = (section.width * ((k + 0.5L) * share - 0.5L)) * sideways;
    filaments.push_back({{track.start + offset, track.end + offset}, share, gmd});
  }
  return filaments;
}

ConductorFilaments SplitConductor(const Conductor& conductor, int across) {
  if (const auto* track = std::get_if<TrackSection>(&conductor.section)) {
    return {SplitTrack(conductor, *track, across), 0, {0, 0, 1}};
  }
  const long double radius = std::get<ViaSection>(conductor.section).radius;
  return {{{{conductor.start, conductor.end}, 1, radius}}, 0, {1, 0, 0}};
}

bool SameSection(const Conductor& a, const Conductor& b) {
  const auto* trackA = std::get_if<TrackSection>(&a.section);
  const auto* trackB = std::get_if<TrackSection>(&b.section);
  if (trackA != nullptr && trackB != nullptr) {
    return trackA->width == trackB->width && trackA->thickness == trackB->thickness;
  }
  const auto* viaA = std::get_if<ViaSection>(&a.section);
  const auto* viaB = std::get_if<ViaSection>(&b.section);
  return viaA != nullptr && viaB != nullptr && viaA->radius == viaB->radius;
}

}  // namespace

std::vector<ConductorFilaments> FilamentsOf(std::span<const Conductor> conductors, int across) {
  if (across < 1) throw std::invalid_argument("a track is split into at least 1 filament");
  std::vector<ConductorFilaments> split;
  const Conductor* before = nullptr;
  for (const Conductor& conductor : conductors) {
    CheckConductor(conductor);
    if (conductor.start == conductor.end) continue;
    const bool goesOn = before != nullptr && before->end == conductor.start && SameSection(*before, conductor);
    const std::size_t run = split.empty() ? 0 : split.back().run + (goesOn ? 0 : 1);
    split.push_back(SplitConductor(conductor, across));
    split.back().run = run;
    before = &conductor;
  }
  return split;
}

}  // namespace kelvane

#pragma once

// How far an arc's chords stray from the true circle: the sagitta
// r (1 - cos(step / 2)) of the angular step.

#include <cstdint>
#include <optional>

#include "arc/ArcTypes.hpp"

namespace kelvane {

// The resolution of the PCB format: one thousandth of an inch.
inline constexpr double kFormatResolutionMils = 1.0;

struct ChordDeviation {
  double stepDegrees = 0;
  double mostMils = 0;
  // The fewest points that keep every chord within the format's resolution,
  // and how far their chords stray; empty when no 32-bit count would.
  std::optional<std::int32_t> fewestPoints;
  double mostMilsAtFewest = 0;
};

// Empty when the arc has no chords (fewer than one point).
std::optional<ChordDeviation> DescribeChords(const ArcParameters& arc);

// The fewest points (N) whose chords all stay within `tolerance` mils of the
// true arc, by the same sagitta; its number of points is not used. Empty when
// no 32-bit count would, or when the radius or sweep is not finite.
std::optional<std::int32_t> FewestPointsWithin(const ArcParameters& arc, double tolerance);

}  // namespace kelvane

#pragma once

// A meander in place of a straight stretch: runs across the stretch at a
// spacing, joined by half-turn bends of half the spacing's radius and
// entered and left by quarter turns on the stretch's own line, centred on
// it, its two ends where the stretch's were. Its first and last runs reach
// one side only; those between reach the amplitude on both.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "arc/ArcTypes.hpp"
#include "pcb/Point.hpp"
#include "shapes/PathPiece.hpp"

namespace kelvane {

struct MeanderStretch {
  MilPoint from;
  MilPoint to;
  Extended spacing = 0;    // between neighbouring runs, centre to centre
  Extended amplitude = 0;  // the farthest a run reaches from the stretch's line
  std::int32_t width = 0;
  std::int32_t layer = 0;
  std::int32_t quarterPoints = 0;  // the chords of a quarter turn; a half turn has twice as many
};

// How many runs, and how far the runs between the first and last reach.
struct MeanderLayout {
  std::int32_t runs = 0;
  Extended height = 0;
  // The runs moved along the stretch from its middle, by a fraction of a
  // mil: where the points round to whole mils moves with it.
  Extended shift = 0;
};

// The pieces from the stretch's first end to its second.
std::vector<PathPiece> PathPieces(const MeanderStretch& stretch, const MeanderLayout& layout);

// The most runs the stretch holds, a spacing kept clear at each end; 0
// where not even two fit, or the amplitude is below the spacing.
std::int32_t MostRuns(const MeanderStretch& stretch);

// The length of the pieces as written, in mils.
using MeanderMeasure = std::function<Extended(const std::vector<PathPiece>&)>;

struct MeanderFit {
  std::optional<MeanderLayout> layout;  // none where the length is out of reach
  Extended shortest = 0;                // of any meander the stretch holds, as measured
  Extended longest = 0;
};

// The fewest runs that reach `length` within the amplitude, their height
// worked out so that the pieces measure it as near as the measure can tell.
MeanderFit FitMeander(const MeanderStretch& stretch, Extended length, const MeanderMeasure& measure);

}  // namespace kelvane

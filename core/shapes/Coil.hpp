#pragma once

// A flat coil: a spiral of constant pitch about a centre, every turn
// following its outline (shapes/CoilOutline.hpp), made of chords as the arc
// is. On several layers it goes on in series with the current turning the
// same way on each, so that their fields add: clockwise on every layer,
// inward on one and outward on the next, each layer taking over through a
// via just inside the innermost turn or just outside the outermost.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "numbers/Extended.hpp"
#include "shapes/CoilOutline.hpp"
#include "shapes/Ring.hpp"

namespace kelvane {

// Where a coil of an even number of layers has its two ends: both outside
// (the first layer running inward), or both inside (the first outward). An
// odd number of layers starts inside and ends outside either way.
enum class CoilEnds { Outside, Inside };

// What the coil's figures take of the board it is made on: lengths in mils.
struct CoilBoard {
  Extended copperThickness = 35e-3L / 0.0254L;  // 35 micrometres, one ounce
  Extended boardThickness = 1.6L / 0.0254L;     // from the top copper to the bottom
  Extended temperature = 20;                    // degrees Celsius
};

// Turns found for an inductance: the fewest that reach it within an outer
// radius.
struct CoilTarget {
  Extended henries = 0;
  Extended outerRadius = 0;  // mils, as the radius: to the outermost turn's sides
};

struct CoilParameters {
  Extended centreX = 0;
  Extended centreY = 0;
  Extended startAngle = 0;         // degrees clockwise from straight up, as the arc's
  Extended innerRadius = 0;        // mils from the centre to the first turn
  Extended pitch = 0;              // mils each turn lies outside the one before
  Extended turns = 0;              // on each layer; need not be whole
  std::int32_t pointsPerTurn = 0;  // a circle's chords, or a rounded outline's corners' chords, in a turn
  std::int32_t width = 0;
  std::vector<std::int32_t> layers{1};  // in the order the coil runs through them
  ViaSize via;                          // between layers
  CoilOutline outline = CoilOutline::Circle;
  Extended halfHeight = 0;  // a rectangle's first turn is innerRadius by halfHeight
  Extended rounding = 0;    // a polygon's corners' radius
  CoilEnds ends = CoilEnds::Outside;
  // Degrees the last layer runs on beyond the others, so that the two ends
  // stand apart; by default the fewest whole degrees that part them by a
  // pitch and keep their way out clear of the vias.
  std::optional<Extended> leadAngle;
  CoilBoard board;
  std::optional<CoilTarget> target;  // where set, the turns are found for it
};

// What in a coil's values keeps it from being made.
enum class CoilField {
  Radius,
  Pitch,
  Turns,
  Points,
  Layers,
  Via,
  HalfHeight,
  Rounding,
  LeadAngle,
  Copper,
  BoardThickness,
  Temperature,
  Inductance,
  Outer,
  Width
};
struct CoilProblem {
  CoilField field = CoilField::Pitch;
  std::string text;
};
std::optional<CoilProblem> ProblemOf(const CoilParameters& coil);

// A coil the layout cannot fit, told as ProblemOf tells a value.
class CoilRefused : public std::invalid_argument {
 public:
  explicit CoilRefused(CoilProblem problem) : std::invalid_argument(problem.text), problem_(std::move(problem)) {}
  const CoilProblem& problem() const { return problem_; }

 private:
  CoilProblem problem_;
};

// The outline's shape for a coil of these values.
SpiralShape ShapeOf(const CoilParameters& coil);

// The outer radius: the first turn's and the pitch for every turn.
Extended OuterRadius(const CoilParameters& coil);

// The farthest from the centre any of the coil's copper can reach, its
// leads and vias too: a bound, for the checks of a format's range.
Extended CoilReach(const CoilParameters& coil);

// About how many tracks the coil is written as: its chords on every layer.
std::int64_t CoilSteps(const CoilParameters& coil);

// A rounded outline's chords on each corner: its share of a turn's points.
std::int32_t CornerChords(CoilOutline outline, std::int32_t pointsPerTurn);

}  // namespace kelvane

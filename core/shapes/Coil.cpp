#include "shapes/Coil.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>

#include "numbers/ExtendedArithmetic.hpp"

namespace kelvane {

namespace {

// The most chords a layer may take: far more than any board needs, and few
// enough that every step count is exact in extended precision.
constexpr Extended kMostChords = 0x1p40L;

// Copper's resistance falls to nothing at this many degrees Celsius, by
// its temperature coefficient of 0.00393 per degree from 20.
constexpr Extended kCopperZeroResistance = 20 - 1 / 0.00393L;

std::string Shown(Extended value) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 12).ptr;
  return std::string(text, end);
}

std::string OutlineName(CoilOutline outline) {
  switch (outline) {
    case CoilOutline::Circle:
      return "circle";
    case CoilOutline::Square:
      return "square";
    case CoilOutline::Rectangle:
      return "rectangle";
    case CoilOutline::Hexagon:
      return "hexagon";
    case CoilOutline::Octagon:
      return "octagon";
  }
  return {};
}

// The first turn's nearest side.
Extended NearestSide(const CoilParameters& coil) {
  return coil.outline == CoilOutline::Rectangle ? std::fmin(coil.innerRadius, coil.halfHeight) : coil.innerRadius;
}

Extended ChordsPerTurn(const CoilParameters& coil) {
  const int sides = SidesOf(coil.outline);
  if (sides == 0) return coil.pointsPerTurn;
  return sides * static_cast<Extended>(coil.rounding > 0 ? CornerChords(coil.outline, coil.pointsPerTurn) + 1 : 1);
}

std::optional<CoilProblem> OutlineProblem(const CoilParameters& coil) {
  const bool polygon = coil.outline != CoilOutline::Circle;
  if (polygon && !(coil.innerRadius > 0)) {
    return CoilProblem{CoilField::Radius,
                       "a " + OutlineName(coil.outline) + " coil's first turn is more than 0 from its centre"};
  }
  if (coil.outline == CoilOutline::Rectangle && !(coil.halfHeight > 0)) {
    return CoilProblem{CoilField::HalfHeight, "a rectangle coil's half height is more than 0"};
  }
  if (!(coil.rounding >= 0)) return CoilProblem{CoilField::Rounding, "a corner's radius is 0 or more"};
  if (coil.rounding > 0 && !polygon) return CoilProblem{CoilField::Rounding, "a circle has no corners to round"};
  const Extended mostRounding = NearestSide(coil) - coil.pitch / 2;
  if (coil.rounding > 0 && !(coil.rounding <= mostRounding)) {
    return CoilProblem{CoilField::Rounding, "a corner's radius is at most " + Shown(std::fmax(mostRounding, 0)) +
                                                ", half a pitch less than the first turn's nearest side"};
  }
  return std::nullopt;
}

std::optional<CoilProblem> LayerProblem(const CoilParameters& coil) {
  if (coil.layers.empty()) return CoilProblem{CoilField::Layers, "a coil takes at least one layer"};
  if (coil.layers.size() == 1) return std::nullopt;
  const std::set<std::int32_t> distinct(coil.layers.begin(), coil.layers.end());
  const bool copper = std::ranges::all_of(coil.layers, [](std::int32_t layer) { return layer >= 1 && layer <= 6; });
  if (!copper || distinct.size() != coil.layers.size()) {
    return CoilProblem{CoilField::Layers, "a coil's layers are copper layers 1 to 6, each used once"};
  }
  if (!(coil.via.diameter > 0))
    return CoilProblem{CoilField::Via, "missing: a coil on several layers needs the size of its vias"};
  return std::nullopt;
}

// A board of no thickness suits a coil on one layer; layers on it would lie
// in one another.
std::optional<CoilProblem> BoardProblem(const CoilBoard& board, std::size_t layers) {
  if (!(board.copperThickness > 0)) return CoilProblem{CoilField::Copper, "the copper is more than 0 thick"};
  if (!(board.boardThickness >= 0)) return CoilProblem{CoilField::BoardThickness, "a board is 0 or more thick"};
  if (layers > 1 && !(board.boardThickness > 0)) {
    return CoilProblem{CoilField::BoardThickness, "a board of layers one above another is more than 0 thick"};
  }
  if (!(board.temperature > kCopperZeroResistance && board.temperature < 1085)) {
    return CoilProblem{CoilField::Temperature, "copper conducts between -234 and its melting point, 1085 degrees"};
  }
  return std::nullopt;
}

// The turns found for a target must fit between the first turn and the outer radius.
std::optional<CoilProblem> TargetProblem(const CoilParameters& coil) {
  const CoilTarget& target = *coil.target;
  if (!(target.henries > 0 && target.henries < 1)) {
    return CoilProblem{CoilField::Inductance, "a target inductance is more than 0 and less than a henry"};
  }
  if (!(target.outerRadius >= coil.innerRadius + coil.pitch && target.outerRadius <= kMostChords)) {
    return CoilProblem{CoilField::Outer, "the largest outer radius leaves at least one pitch beyond the first turn"};
  }
  return std::nullopt;
}

}  // namespace

std::int32_t CornerChords(CoilOutline outline, std::int32_t pointsPerTurn) {
  const int sides = std::max(SidesOf(outline), 1);
  return std::max<std::int32_t>(1, (pointsPerTurn + sides - 1) / sides);
}

std::optional<CoilProblem> ProblemOf(const CoilParameters& coil) {
  if (!(coil.innerRadius >= 0)) return CoilProblem{CoilField::Radius, "a coil's inner radius is 0 or more"};
  if (!(coil.pitch > 0)) return CoilProblem{CoilField::Pitch, "a coil's pitch is more than 0"};
  if (coil.pitch < coil.width) {
    return CoilProblem{CoilField::Pitch,
                       "turns closer than the width of " + std::to_string(coil.width) + " would touch"};
  }
  if (coil.target) {
    if (const std::optional<CoilProblem> problem = TargetProblem(coil)) return problem;
  } else if (!(coil.turns > 0)) {
    return CoilProblem{CoilField::Turns, "a coil has more than 0 turns"};
  }
  const bool chordsCount = coil.outline == CoilOutline::Circle || coil.rounding > 0;
  if (chordsCount && coil.pointsPerTurn < 1) {
    return CoilProblem{CoilField::Points, "a coil has at least 1 chord per turn"};
  }
  if (const std::optional<CoilProblem> problem = OutlineProblem(coil)) return problem;
  if (!coil.target && !(coil.turns * ChordsPerTurn(coil) <= kMostChords)) {
    return CoilProblem{CoilField::Turns, "more chords than a coil's layer can take"};
  }
  if (coil.leadAngle && !coil.target && !(*coil.leadAngle > -coil.turns * 360 && *coil.leadAngle <= kMostChords)) {
    return CoilProblem{CoilField::LeadAngle,
                       "the last layer keeps some of its turns: a lead angle above " + Shown(-coil.turns * 360)};
  }
  if (const std::optional<CoilProblem> problem = LayerProblem(coil)) return problem;
  return BoardProblem(coil.board, coil.layers.size());
}

SpiralShape ShapeOf(const CoilParameters& coil) {
  SpiralShape shape;
  shape.outline = coil.outline;
  shape.centre = {coil.centreX, coil.centreY};
  shape.turnedBy = coil.startAngle;
  shape.radius = coil.innerRadius;
  shape.halfHeight = coil.halfHeight;
  shape.pitch = coil.pitch;
  shape.rounding = coil.rounding;
  shape.cornerChords = CornerChords(coil.outline, coil.pointsPerTurn);
  return shape;
}

Extended OuterRadius(const CoilParameters& coil) {
  return CheckedAdd(coil.innerRadius, CheckedMultiply(coil.pitch, coil.turns));
}

std::int64_t CoilSteps(const CoilParameters& coil) {
  const Extended perLayer = std::ceil(coil.turns * ChordsPerTurn(coil)) + 2;
  return static_cast<std::int64_t>(perLayer) * static_cast<std::int64_t>(coil.layers.size());
}

Extended CoilReach(const CoilParameters& coil) {
  const int sides = SidesOf(coil.outline);
  const Extended corner = sides == 0 ? 1 : std::cos(std::numbers::pi_v<Extended> / sides);
  const Extended lead = std::fmax(coil.leadAngle.value_or(0), 0) / 360;
  const Extended outerSide = std::fmax(coil.innerRadius, coil.halfHeight) + coil.pitch * (coil.turns + 1 + lead);
  return outerSide / corner + coil.via.diameter + coil.pitch + coil.width;
}

}  // namespace kelvane

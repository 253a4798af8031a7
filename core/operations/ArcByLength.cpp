#include "operations/ArcByLength.hpp"

#include <cmath>
#include <numbers>

#include "arc/ArcGenerator.hpp"
#include "arc/ChordDeviation.hpp"

namespace kelvane {

namespace {

using F = RequestField;

constexpr Extended kDegreesPerRadian = 180 / std::numbers::pi_v<Extended>;

// The sweep, in degrees, whose chords between unrounded points measure the
// length; none beyond chords of half a turn each.
std::optional<Extended> ChordSweep(const ArcParameters& arc, Extended length) {
  const Extended half = length / (2 * arc.radius * static_cast<Extended>(arc.points));
  if (!(half <= 1)) return std::nullopt;
  return 2 * std::asin(half) * kDegreesPerRadian * static_cast<Extended>(arc.points);
}

ArcParameters Swept(ArcParameters arc, Extended sweep) {
  arc.endAngle = arc.startAngle + sweep;
  return arc;
}

// The rounding of the points to whole mils moves the length a little: the
// sweep is set again from the length measured, keeping the nearest.
Extended RoundedSweep(const ArcParameters& arc, Extended length, Extended sweep, const OutputOptions& output) {
  Extended best = sweep;
  Extended bestMiss = std::fabs(WrittenArcLength(Swept(arc, sweep), output) - length);
  for (int round = 0; round < 8 && bestMiss > 0; ++round) {
    const Extended measured = WrittenArcLength(Swept(arc, sweep), output);
    if (!(measured > 0)) break;
    sweep *= length / measured;
    const Extended miss = std::fabs(WrittenArcLength(Swept(arc, sweep), output) - length);
    if (miss < bestMiss) {
      best = sweep;
      bestMiss = miss;
    }
  }
  return best;
}

}  // namespace

Extended WrittenArcLength(const ArcParameters& arc, const OutputOptions& output) {
  if (output.format == OutputFormat::KiCad && output.kicad.form == KiCadForm::Arcs) {
    return arc.radius * std::fabs(arc.endAngle - arc.startAngle) / kDegreesPerRadian;
  }
  Extended length = 0;
  if (output.format == OutputFormat::KiCad) {
    GenerateChords(arc, [&length](const MilPoint& next, const MilPoint& previous) {
      length += std::hypot(next.x - previous.x, next.y - previous.y);
    });
  } else {
    GenerateArc(arc, [&length](const TrackSegment& track) { length += LengthOf(track); });
  }
  return length;
}

ArcParameters ReadArcByLength(FieldReader& reader, ArcParameters arc, std::optional<Extended> maxError,
                              const OutputOptions& output) {
  const Extended length = CheckedResult(reader.Length(F::Length));
  if (reader.Failed()) return arc;
  if (!(length > 0) || !(arc.radius > 0)) {
    RefuseShape(reader, !(length > 0) ? F::Length : F::Radius,
                "an arc asked by its length has a length and a radius above 0");
    return arc;
  }
  const bool trueArc = output.format == OutputFormat::KiCad && output.kicad.form == KiCadForm::Arcs;
  Extended sweep = length / arc.radius * kDegreesPerRadian;
  // With a maximum error the points follow the sweep, and the sweep the
  // points' chords: a few rounds settle both.
  for (int round = 0; round < 4; ++round) {
    arc.points = PointsFor(reader, Swept(arc, sweep), maxError);
    if (reader.Failed()) return arc;
    if (!(arc.points >= 1)) {
      reader.Refuse(F::Points, FieldProblemKind::NotPositive, reader.Text(F::Points),
                    "an arc asked by its length has at least one point");
      return arc;
    }
    if (trueArc) break;
    const std::optional<Extended> chords = ChordSweep(arc, length);
    if (!chords) {
      const std::string longest = Shown(LengthIn(reader.Unit(), 2 * arc.radius * static_cast<Extended>(arc.points)));
      reader.Refuse(F::Length, FieldProblemKind::LengthOutOfReach, reader.Text(F::Length),
                    "is longer than " + std::to_string(arc.points) + " chords of this radius reach: at most " + longest,
                    {std::to_string(arc.points), longest});
      return arc;
    }
    sweep = *chords;
  }
  if (output.format == OutputFormat::Autotrax) sweep = RoundedSweep(arc, length, sweep, output);
  return Swept(arc, sweep);
}

}  // namespace kelvane

#pragma once

#include <cstdint>

#include "arc/ArcTypes.hpp"
#include "numbers/ExtendedArithmetic.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

// The point at angleDegrees on the arc's circle: 0 degrees straight above the
// centre, growing clockwise.
MilPoint PointOnCircle(const ArcParameters& arc, Extended angleDegrees);

// The point as a record writes it: each coordinate rounded to the nearest
// whole mil, ties to even.
BoardPoint RoundedPoint(const MilPoint& point);

// The track from `previous` to `next`, written with the new point first.
TrackSegment MakeTrack(const MilPoint& next, const MilPoint& previous, const ArcParameters& arc);

// The angle of step i of the arc: the step times i, then the start angle
// added, in that order.
inline Extended AngleOfStep(const ArcParameters& arc, Extended step, std::int64_t i) {
  return CheckedAdd(CheckedMultiply(step, static_cast<Extended>(i)), arc.startAngle);
}

// The angular step: the sweep divided by N, formed once; with N = 0 it fails
// here, which is still before the first chord.
inline Extended StepOf(const ArcParameters& arc) {
  return CheckedDivide(CheckedSubtract(arc.endAngle, arc.startAngle), static_cast<Extended>(arc.points));
}

// The chords of steps first to last, from `previous`, the point of the step
// before them (the start point for step 0).
template <typename ChordSink>
void GenerateChordRange(const ArcParameters& arc, Extended step, std::int64_t first, std::int64_t last,
                        MilPoint previous, ChordSink&& onChord) {
  // A 64-bit counter, so that N = INT32_MAX ends.
  for (std::int64_t i = first; i <= last; ++i) {
    const MilPoint next = PointOnCircle(arc, AngleOfStep(arc, step, i));
    onChord(next, previous);
    previous = next;
  }
}

// Hands the arc's chords to onChord one by one, as each is made, as the two
// unrounded points (next, previous): first the start point to itself, then N
// chords in equal angular steps. A FloatingPointError stops it where it
// arises; chords already handed over stay handed over.
template <typename ChordSink>
void GenerateChords(const ArcParameters& arc, ChordSink&& onChord) {
  const MilPoint start = PointOnCircle(arc, arc.startAngle);
  if (arc.points < 0) {
    return;
  }
  GenerateChordRange(arc, StepOf(arc), 0, arc.points, start, onChord);
}

// The same chords as tracks, rounded as the PCB text writes them: first the
// zero-length track on the start point, then the N chords.
template <typename TrackSink>
void GenerateArc(const ArcParameters& arc, TrackSink&& onTrack) {
  GenerateChords(arc, [&onTrack, &arc](const MilPoint& next, const MilPoint& previous) {
    onTrack(MakeTrack(next, previous, arc));
  });
}

}  // namespace kelvane

#pragma once

#include <cstdint>

#include "core/ArcTypes.hpp"
#include "core/ExtendedArithmetic.hpp"

namespace kelvane {

// The point at angleDegrees on the arc's circle: 0 degrees straight above the
// centre, growing clockwise.
ArcPoint PointOnCircle(const ArcParameters& arc, Extended angleDegrees);

// The track from `previous` to `next`, written with the new point first.
TrackSegment MakeTrack(const ArcPoint& next, const ArcPoint& previous, const ArcParameters& arc);

// Hands the arc's chords to onChord one by one, as each is made, as the two
// unrounded points (next, previous): first the start point to itself, then N
// chords in equal angular steps. A FloatingPointError stops it where it
// arises; chords already handed over stay handed over.
template <typename ChordSink>
void GenerateChords(const ArcParameters& arc, ChordSink&& onChord) {
  ArcPoint previous = PointOnCircle(arc, arc.startAngle);
  if (arc.points < 0) {
    return;
  }
  // The quotient is the same in every step, so it is formed once; with N = 0
  // it fails here, which is still before the first chord.
  const Extended step = CheckedDivide(CheckedSubtract(arc.endAngle, arc.startAngle),
                                      static_cast<Extended>(arc.points));
  // A 64-bit counter, so that N = INT32_MAX ends.
  for (std::int64_t i = 0; i <= arc.points; ++i) {
    const Extended angle =
        CheckedAdd(CheckedMultiply(step, static_cast<Extended>(i)), arc.startAngle);
    const ArcPoint next = PointOnCircle(arc, angle);
    onChord(next, previous);
    previous = next;
  }
}

// The same chords as tracks, rounded as the PCB text writes them: first the
// zero-length track on the start point, then the N chords.
template <typename TrackSink>
void GenerateArc(const ArcParameters& arc, TrackSink&& onTrack) {
  GenerateChords(arc, [&onTrack, &arc](const ArcPoint& next, const ArcPoint& previous) {
    onTrack(MakeTrack(next, previous, arc));
  });
}

}  // namespace kelvane

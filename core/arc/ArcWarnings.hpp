#pragma once

// What makes an arc's tracks a broken board, told to the user but never
// refused: the text written stays the same.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arc/ArcTypes.hpp"

namespace kelvane {

// Each kind says which values its warning carries, in their order.
enum class ArcWarningKind {
  Layer,                 // the layer
  Width,                 // the width in whole mils
  WidthInMillimetres,    // the width in millimetres
  WidthRoundsToNothing,  // the width in millimetres, which round to 0 mils
  Radius,                // none
  ZeroLength,            // the tracks of zero length
  ZeroLengthAvoidable,   // the tracks of zero length, the most points that make none
  AlreadyOnBoard,        // tracks that an add repeats: those, all the tracks
  InnerKiCadLayer,       // a KiCad layer that a pasted-into board may lack: its name
  RingOverlap,           // overlapping neighbours: "vias" or "pads", their distance, reach, the most points apart
  BeyondReaders,         // a coordinate beyond what readers in 32-bit nanometres hold: the farthest, in mils
  TemporaryFileLeft,     // a board's temporary file standing beside it as an add begins: its path
  NoCopperRound,         // a via or pad whose drill takes all its copper: "via" or "pad", its size, the drill
  MeanderLengthMissed,   // a meander's chain as written: the length it reaches, the length asked
  LegsOfNoLength,        // legs trimmed to nothing: how many
};

// The text is the warning in English, as the command line tells it; the
// values are the figures and names in it, for a front end that words the
// kind in a language of its own.
struct ArcWarning {
  ArcWarningKind kind = ArcWarningKind::Layer;
  std::string text;
  std::vector<std::string> values{};
  friend bool operator==(const ArcWarning&, const ArcWarning&) = default;
};

std::optional<ArcWarning> LayerWarning(std::int32_t layer);
// The width as the user gave it: in mils, exact, and the unit it was given
// in; and whether it is written exact (a KiCad board) or rounded to whole
// mils (the PCB text, whose width is arc.width).
struct WidthAsGiven {
  Extended mils = 0;
  LengthUnit unit = LengthUnit::Mil;
  bool writtenExact = false;
};

// A width that makes tracks of no width: 0 or less as written, judged on the
// exact width where that is what is written.
std::optional<ArcWarning> WidthWarning(const WidthAsGiven& given, std::int32_t wholeMils);
std::optional<ArcWarning> RadiusWarning(Extended radius);
// Tracks after the first whose two ends round to the same point, with the
// most points that are sure to give none.
std::optional<ArcWarning> ZeroLengthWarning(const ArcParameters& arc, std::int64_t zeroLengthTracks);

// The most mils from the origin a coordinate may be for the readers that
// keep 32-bit nanometres, pcb-rnd among them: 84546 mils is 2147468400 nm,
// the next one beyond the 2147483647 they hold.
inline constexpr std::int64_t kMostReaderMils = 84546;

// The farthest from the origin the arc's X or Y goes, in mils: on its ends,
// or where its circle is farthest out within its sweep.
Extended FarthestCoordinate(const ArcParameters& arc);

// A shape whose points reach `farthest` mils from the origin (its X or Y),
// beyond what those readers hold once it is rounded to whole mils.
std::optional<ArcWarning> ReaderRangeWarning(Extended farthest);

// What the arc's values warn of before any track is made: the layer, the
// width and the radius, in that order.
std::vector<ArcWarning> WarningsOfValues(const ArcParameters& arc, const WidthAsGiven& width);

// The most points whose chords are all at least sqrt(2) mil long, so that
// no two ends can round to the same point; empty when the arc has no sweep.
std::optional<std::int64_t> MostPointsWithoutZeroLength(const ArcParameters& arc);

// The most points whose chords on the true circle are all at least
// `leastChord` mils long: 0 when not even one is; empty when the arc has no
// sweep.
std::optional<std::int64_t> MostPointsWithChordsOf(const ArcParameters& arc, double leastChord);

}  // namespace kelvane

#pragma once

// One request for every shape the program makes: the shape's own values, in
// mils and degrees as the engine takes them, beside one set of options for
// how its text is written. Both front ends build it the same way
// (ReadRequest) and hand it to the same operations: make its text, write it
// to a file, add it to a board.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "arc/ArcTypes.hpp"
#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/writer/PcbTextGeneration.hpp"
#include "geometry/Teardrops.hpp"
#include "geometry/ViaFence.hpp"
#include "kicad/KiCadBoard.hpp"
#include "numbers/Lengths.hpp"
#include "shapes/Coil.hpp"
#include "shapes/Corner.hpp"
#include "shapes/Meander.hpp"
#include "shapes/Ring.hpp"

namespace kelvane {

enum class OutputFormat { Autotrax, KiCad };

// How a shape's text is written, whatever the shape.
struct OutputOptions {
  OutputFormat format = OutputFormat::Autotrax;
  // The PCB text's parts and line ends.
  PcbTextParts parts = PcbTextParts::Whole;
  std::string lineEnd = std::string(kPcbLineEnd);
  // Worker threads for a large shape's text; 1 makes it on the calling
  // thread. The bytes are the same.
  unsigned threads = 1;
  // The unit the lengths were given in, and the width exactly as given, in
  // mils, where it was not a whole number of mils (a width in millimetres):
  // a KiCad board takes it so, and the warnings tell of it in its unit.
  LengthUnit unit = LengthUnit::Mil;
  std::optional<Extended> widthMils;
  KiCadOptions kicad;
};

// Vias or pads on the points of an arc, and the arc's tracks where asked.
struct RingShape {
  ArcParameters arc;
  std::optional<ViaSize> vias;  // one of the two
  std::optional<PadSize> pads;  // on the arc's layer; the PCB text only
  bool tracks = false;          // the arc's tracks too, before the ring
};

// The arc that rounds a corner: its points, width and layer are `arc`'s,
// its circle and angles those FitCorner finds. Added to a board with
// `trim`, the tracks along its legs are trimmed back to it.
struct CornerShape {
  Corner corner;
  ArcParameters arc;
  bool trim = false;
};

// Tracks as they are given, such as the code window's own after an edit.
struct TrackList {
  std::vector<TrackSegment> tracks;
};

// Parallel tracks of a board turning together at the corner nearest `at`,
// rounded about one centre: the innermost at `radius`, each other at the
// tracks' spacing outside it, every arc of the same points (the fewest
// within `maxError` at the outermost radius where given), each track trimmed
// back to its arc. The corners are those picked on the board added to.
struct BusShape {
  MilPoint at;
  Extended radius = 0;
  std::int32_t points = 0;
  std::optional<Extended> maxError;
  std::vector<CornerShape> corners;  // innermost first
};

// The track of a board nearest `along` made a meander, so that its chain
// reaches `length`, or the length of the chain through `match`. The spacing
// and amplitude, where not given, follow the track's width; `points` are the
// chords of a quarter turn, or the fewest within `maxError`. Laid out on the
// board added to: the track's second end moved to where the meander begins,
// the rest of the pieces added.
struct MeanderShape {
  MilPoint along;
  std::optional<Extended> length;
  std::optional<MilPoint> match;
  std::optional<Extended> amplitude;
  std::optional<Extended> spacing;
  std::int32_t points = 0;
  std::optional<Extended> maxError;
  // As laid out on a board.
  std::vector<PathPiece> pieces;
  std::optional<std::size_t> track;  // into its Board::tracks
  Extended asked = 0;    // the chain's length asked, from --match's chain where it is given
  Extended reached = 0;  // the chain's length, its tracks as written
};

// The length of the chain of a board's tracks through `along`; no text.
struct ChainMeasure {
  MilPoint along;
};

// Copper that follows a board's own: made on the board as it is read for the
// add (operations/BoardCopper.hpp), which fills in `onBoard`, the copper its
// text then holds.
struct FenceShape {
  FenceValues values;
  std::optional<FenceOnBoard> onBoard;
};

struct TeardropShape {
  TeardropValues values;
  std::optional<TeardropsOnBoard> onBoard;
};

using ShapeRequest = std::variant<ArcParameters, RingShape, CoilParameters, CornerShape, TrackList, BusShape,
                                  MeanderShape, ChainMeasure, FenceShape, TeardropShape>;

struct Request {
  ShapeRequest shape;
  OutputOptions output;
};

// The arc a shape stands on, whose chords it is made of: the arc's own, a
// ring's, a corner's as fitted; none for a coil, given tracks or copper that
// follows a board.
std::optional<ArcParameters> ArcOf(const ShapeRequest& shape);

// How many steps the shape's making takes: an arc's points, a coil's chords
// on all its layers, the tracks given, the vias or tracks made on a board
// (1 before it is).
std::int64_t StepsOf(const ShapeRequest& shape);

// The corner's arc, as its shape stands on it.
ArcParameters ArcOfCorner(const CornerShape& corner);

}  // namespace kelvane

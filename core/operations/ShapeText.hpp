#pragma once

// Making the other shapes a board needs, each from a plain request as the
// arc's text is made: a ring of vias or pads on an arc's points, a flat coil
// on one layer or several, and the arc that rounds a corner. Their text goes
// to any byte sink, into a file or into a board.

#include <optional>
#include <string>
#include <variant>

#include "operations/ArcText.hpp"
#include "operations/BoardChanges.hpp"
#include "shapes/Coil.hpp"
#include "shapes/Corner.hpp"
#include "shapes/Ring.hpp"

namespace kelvane {

// Vias or pads on the points of an arc: the ring's format, parts and line
// ends are the arc's request's.
struct RingRequest {
  ArcRequest arc;
  std::optional<ViaSize> vias;  // one of the two
  std::optional<PadSize> pads;  // on the arc's layer; the PCB text only
  bool tracks = false;          // the arc's tracks too, before the ring
};

// A coil's tracks and the vias between its layers, in the PCB text or a
// KiCad board (always of segments: its form is left as it is asked for).
struct CoilRequest {
  CoilParameters coil;
  PcbTextParts parts = PcbTextParts::Whole;
  std::string_view lineBreak = kPcbLineEnd;
  ArcFormat format = ArcFormat::Autotrax;
  // Worker threads for a large coil's text; 1 makes it on the calling thread.
  unsigned threads = 1;
  // A KiCad board's: the width exact in mils where it was given in
  // millimetres, the net, where the coil stands.
  std::optional<Extended> widthMils;
  std::string net;
  KiCadPlacement placement = KiCadPlacement::AsGiven;
  bool kiCadFrame = false;
};

// The arc that rounds a corner, in any of the arc's formats; added to a
// board with `trim`, the tracks along its legs are trimmed back to it.
struct CornerRequest {
  ArcRequest arc;  // its points, width, layer and text; FitCorner gives the rest
  Corner corner;
  bool trim = false;
};

// The corner's arc: the request's, its circle and angles those of the fit.
ArcRequest ArcOfCorner(const CornerRequest& request);

using ShapeRequest = std::variant<RingRequest, CoilRequest, CornerRequest>;

struct ShapeResult {
  ArcTextResult made;  // of the arc's tracks, where they are written
  // A coil's ends, length and inductance, for its user.
  std::optional<CoilFigures> coil;
  // What AddShapeToBoard added and changed, to take it out again.
  BoardAddition addition;
};

// Tells what the shape's values warn of, as MakeShapeText does first.
void TellShapeValueWarnings(const ShapeRequest& request, const WarningSink& warn);

// Makes the shape's text into `out`, warning first of its values, then of
// what the making finds. Throws FloatingPointError where the arithmetic
// fails, after the text made before it, and std::invalid_argument for what
// the format cannot hold (pads on a KiCad board) and for a coil that cannot
// be made (ProblemOf says why), a corner too.
ShapeResult MakeShapeText(const ShapeRequest& request, const ByteSink& out, const WarningSink& warn = {});

// The same into a file, replaced whole or left as it was.
ShapeResult WriteShapeTextToFile(const ShapeRequest& request, const std::string& path, const WarningSink& warn = {});

struct ShapeAddition {
  ShapeRequest shape;
  BackupControl backup = BackupControl::None;
  std::string simpleBackupSuffix = "~";
};

// Adds the shape's records to a board as AddArcToBoard adds an arc's; a
// corner with `trim` also trims its legs' tracks (TrimEdits), under the same
// lock and in the same write, or refuses with BoardError and leaves the board.
ShapeResult AddShapeToBoard(const std::string& path, const ShapeAddition& addition, const WarningSink& warn = {});

}  // namespace kelvane

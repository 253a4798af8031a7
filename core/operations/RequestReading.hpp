#pragma once

// A request built from what the user gave, the same way for both front
// ends: the window hands over its fields' texts, the command line its
// options' values, each with the unit they are in, and this reads and
// checks them. What it finds wrong is told by field and kind, for each
// front end to word: the command line names its option, the window its
// field.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "numbers/Lengths.hpp"
#include "operations/Request.hpp"

namespace kelvane {

enum class ShapeKind { Arc, ViaRing, PadRing, Coil, Corner, Bus, Meander, Fence, Teardrops, Measure };

// The values a shape is made of, as the user gives them.
enum class RequestField {
  X,
  Y,
  StartAngle,
  EndAngle,
  Radius,
  Points,
  MaxError,  // in place of Points: the fewest chords within this of the true arc
  Width,
  Layer,
  Vias,    // a via ring's "DIAMETER:DRILL"
  Pads,    // a pad ring's "XSIZE:YSIZE:SHAPE:DRILL"
  Tracks,  // a ring's arc tracks too: a flag
  Turns,
  Pitch,
  Layers,  // a coil's "1,6", in place of Layer
  Via,     // the vias between a coil's layers, "DIAMETER:DRILL"
  Corner,  // "X:Y"
  From,
  To,
  Trim,  // a corner's legs trimmed back to it on a board: a flag
  // A coil's outline and layout, and the board its figures are worked out for.
  Outline,     // "circle", "square", "rectangle", "hexagon" or "octagon"
  HalfHeight,  // a rectangle's, beside the radius
  Rounding,    // a polygon's corners' radius
  Ends,        // "outside" or "inside"
  LeadAngle,
  Copper,  // its thickness
  BoardThickness,
  Temperature,
  Inductance,  // in place of Turns: "4.7uH"
  Outer,       // the largest outer radius a target may take
  // The shapes picked on a board's tracks, and lengths.
  Along,      // "X:Y", a point on the track of a meander, a chain measured or a via fence's run
  Length,     // an arc's, in place of its end angle; a meander's chain's
  Match,      // in place of a meander's Length: "X:Y" on the chain whose length it reaches
  Amplitude,  // a meander's
  Spacing,    // between a meander's runs
  // Copper that follows the board's: a fence of vias beside a run of its
  // tracks (with Along, Via and Pitch), teardrops where its tracks meet pads.
  Offset,          // from the run's centre line to the vias'
  Side,            // "both", "left" or "right"
  Wrap,            // the fence round each open end of the run: a flag
  Clearance,       // from the new copper to the board's other copper
  At,              // "X:Y", the pad or via whose junctions take teardrops
  Within,          // in place of At: "X1:Y1:X2:Y2", the corners of an area of them
  TeardropLength,  // from the track's end on the pad along it
};

// The fields a shape takes: each needed or not, and the one that may stand
// in its place instead (never both).
struct ShapeField {
  RequestField field;
  bool required = true;
  std::optional<RequestField> alternative = std::nullopt;
};
std::span<const ShapeField> FieldsOf(ShapeKind kind);

// Whether a field takes no value, only being given.
bool IsFlag(RequestField field);

// The window reads a field that is not a number in full as the number it
// begins with, or 0, and notes it; the command line refuses it.
enum class FieldReading { Lenient, Strict };

struct ShapeDescription {
  ShapeKind kind = ShapeKind::Arc;
  LengthUnit unit = LengthUnit::Mil;
  FieldReading reading = FieldReading::Strict;
  // The fields given, as typed; a flag is set by being here.
  std::map<RequestField, std::string> texts;
};

enum class FieldProblemKind {
  NotANumber,         // a real: not a number in the extended range
  NotAnInteger,       // not a 32-bit integer
  NotALayer,          // not a layer of the table, nor -1
  NotInParts,         // not so many numbers split by colons: the count
  NegativeSize,       // a size below 0
  SizeBeyondRecord,   // a size beyond what a record holds
  NotAPadShape,       // not 1 to 4
  NotAChoice,         // not one of the words a field takes: the words
  NotAnInductance,    // not a number with nH, uH or mH
  WidthBeyondMils,    // a width in millimetres beyond a 32-bit number of mils
  NotPositive,        // a length of 0 or less where one above 0 is needed
  PitchBelowVia,      // a fence's pitch less than its vias' diameter
  WrapOneSide,        // a fence round the ends on one side only
  NoPointsWithin,     // no number of points keeps within the maximum error
  ShapeCannotBeMade,  // the coil's, the corner's or the fence's own reason, in `reason`
  NoKiCadLayer,       // a layer without a KiCad counterpart, in a KiCad board
  PadsInKiCad,        // pads, which a KiCad board holds only in a footprint
  TracksNotInKiCad,   // given tracks, which only the PCB text takes
  LengthOutOfReach,   // an arc's length beyond what its chords reach: the longest
};

// One field's problem. `given` is the text it is about (one part of a field
// of several); `reason` the English after it, as the command line says it:
// "'5OO' is not a number in the extended range", "must be positive";
// `values` its figures, for a front end that words the kind itself.
struct FieldProblem {
  RequestField field = RequestField::X;
  FieldProblemKind kind = FieldProblemKind::NotANumber;
  std::string given;
  std::string reason;
  std::vector<std::string> values{};
};

// A field the window read leniently although it was not a number in full:
// the text, and the value taken for it as the status line shows it.
struct FieldNote {
  RequestField field = RequestField::X;
  std::string given;
  std::string read;
};

struct RequestReading {
  std::optional<Request> request;       // none where there is a problem
  std::optional<FieldProblem> problem;  // the first, in the fields' order
  std::vector<FieldNote> notes;
};

// Reads and checks the shape's fields and builds its request with `output`,
// whose unit and exact width it sets from them. Fields the shape does not
// take are passed over; one it needs and is not given reads as empty.
RequestReading ReadRequest(const ShapeDescription& description, OutputOptions output);

// What the format of `output` cannot hold of a shape: a layer without a KiCad
// counterpart, pads or given tracks in a KiCad board.
std::optional<FieldProblem> OutputProblemOf(const ShapeRequest& shape, const OutputOptions& output);

// Whether a KiCad board of true arcs still draws the shape's curve with
// chords: a round coil's spiral, which follows no circle.
bool CurveStaysChords(const ShapeRequest& shape);

// "'5OO'": a value as the messages quote it.
std::string Quoted(std::string_view text);

// A request the operations refuse: the problem tells the field and why.
class RequestError : public std::invalid_argument {
 public:
  explicit RequestError(FieldProblem problem) : std::invalid_argument(problem.reason), problem_(std::move(problem)) {}
  const FieldProblem& problem() const { return problem_; }

 private:
  FieldProblem problem_;
};

}  // namespace kelvane

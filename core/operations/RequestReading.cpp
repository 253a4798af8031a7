#include "operations/RequestReading.hpp"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>

#include "arc/ChordDeviation.hpp"
#include "kicad/KiCadBoard.hpp"
#include "numbers/ExtendedArithmetic.hpp"
#include "numbers/FieldConversion.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

using F = RequestField;

constexpr ShapeField kArcFields[] = {{F::X},        {F::Y},           {F::StartAngle},
                                     {F::EndAngle}, {F::Radius},      {F::Points, true, F::MaxError},
                                     {F::Width},    {F::Layer, false}};
constexpr ShapeField kViaRingFields[] = {{F::X},          {F::Y},
                                         {F::StartAngle}, {F::EndAngle},
                                         {F::Radius},     {F::Points, true, F::MaxError},
                                         {F::Width},      {F::Layer, false},
                                         {F::Vias},       {F::Tracks, false}};
constexpr ShapeField kPadRingFields[] = {{F::X},          {F::Y},
                                         {F::StartAngle}, {F::EndAngle},
                                         {F::Radius},     {F::Points, true, F::MaxError},
                                         {F::Width},      {F::Layer, false},
                                         {F::Pads},       {F::Tracks, false}};
constexpr ShapeField kCoilFields[] = {{F::X},
                                      {F::Y},
                                      {F::StartAngle},
                                      {F::Radius},
                                      {F::Points, true, F::MaxError},
                                      {F::Width},
                                      {F::Layer, false, F::Layers},
                                      {F::Turns},
                                      {F::Pitch},
                                      {F::Via, false}};
constexpr ShapeField kCornerFields[] = {
    {F::Corner}, {F::From},         {F::To},         {F::Radius}, {F::Points, true, F::MaxError},
    {F::Width},  {F::Layer, false}, {F::Trim, false}};

// Fifteen significant digits, as the window shows the value a field was read as.
std::string Shown(Extended value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 15);
  return std::string(text, end.ptr);
}

// The command line's values are the numbers alone; the window's fields take
// blanks before a number.
bool BlankAround(std::string_view text) { return text.starts_with(' ') || text.ends_with(' '); }

// The texts split at each separator.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

// Reads the fields of one description, keeping its first problem and the
// notes of fields read leniently. Once a problem is found the rest read as 0.
class FieldReader {
 public:
  explicit FieldReader(const ShapeDescription& description) : description_(description) {}

  bool Given(RequestField field) const { return description_.texts.contains(field); }
  bool Failed() const { return problem_.has_value(); }
  std::optional<FieldProblem>& Problem() { return problem_; }
  std::vector<FieldNote>& Notes() { return notes_; }
  LengthUnit Unit() const { return description_.unit; }

  void Refuse(RequestField field, FieldProblemKind kind, std::string given, std::string reason,
              std::vector<std::string> values = {}) {
    if (!problem_) problem_ = FieldProblem{field, kind, std::move(given), std::move(reason), std::move(values)};
  }

  Extended Real(RequestField field) { return RealPart(field, Text(field), Text(field)); }
  Extended Length(RequestField field) { return MilsOf(Real(field), Unit()); }
  std::int32_t Integer(RequestField field) { return IntegerPart(field, Text(field), Text(field)); }

  std::int32_t Layer(RequestField field) {
    const std::int32_t layer = Integer(field);
    if (layer != kNoLayer && LayerOf(layer) == nullptr) {
      Refuse(field, FieldProblemKind::NotALayer, Text(field),
             Quoted(Text(field)) + " is not a layer from " + std::to_string(kNoLayer) + " to " +
                 std::to_string(kHighestLayer));
    }
    return layer;
  }

  // A field of `count` parts, "24:12"; a leniently read field of other parts
  // reads as that many empty ones, so as zeros.
  std::vector<std::string> Parts(RequestField field, std::size_t count, char separator) {
    std::vector<std::string> parts = Split(Text(field), separator);
    if (parts.size() == count) return parts;
    if (Strict()) {
      Refuse(field, FieldProblemKind::NotInParts, Text(field),
             Quoted(Text(field)) + " is not " + std::to_string(count) + " numbers split by colons",
             {std::to_string(count)});
    } else {
      std::string zeros = "0";
      for (std::size_t k = 1; k < count; ++k) zeros.append(std::string(1, separator)).append("0");
      Note(field, std::move(zeros));
    }
    return std::vector<std::string>(count);
  }

  Extended RealPart(RequestField field, const std::string& part, const std::string& whole) {
    const std::optional<Extended> value = InFull(part) ? StrictTextToExtended(part) : std::nullopt;
    if (value) return *value;
    if (Strict()) {
      Refuse(field, FieldProblemKind::NotANumber, part, Quoted(part) + " is not a number in the extended range");
      return 0;
    }
    const Extended read = TextToExtended(part);
    NoteOnce(field, whole, read);
    return read;
  }

  std::int32_t IntegerPart(RequestField field, const std::string& part, const std::string& whole) {
    const std::optional<std::int32_t> value = InFull(part) ? StrictTextToInt32(part) : std::nullopt;
    if (value) return *value;
    if (Strict()) {
      Refuse(field, FieldProblemKind::NotAnInteger, part, Quoted(part) + " is not a 32-bit integer");
      return 0;
    }
    const std::int32_t read = TextToInt32(part);
    NoteOnce(field, whole, read);
    return read;
  }

  // A via's or pad's size in mils, which a record rounds to whole mils.
  Extended SizePart(RequestField field, const std::string& part, const std::string& whole) {
    return Size(field, part, RealPart(field, part, whole));
  }

  Extended Size(RequestField field, const std::string& part, Extended given) {
    const Extended mils = CheckedResult(MilsOf(given, Unit()));
    if (mils < 0) Refuse(field, FieldProblemKind::NegativeSize, part, Quoted(part) + " is a negative size");
    if (!(mils < 0x1p62L)) {
      Refuse(field, FieldProblemKind::SizeBeyondRecord, part, Quoted(part) + " is a size beyond what a record holds");
    }
    return mils;
  }

  ViaSize Via(RequestField field) {
    const std::vector<std::string> parts = Parts(field, 2, ':');
    const Extended diameter = RealPart(field, parts[0], Text(field));
    const Extended drill = RealPart(field, parts[1], Text(field));
    ReadAs(field, Shown(diameter) + ":" + Shown(drill));
    return {Size(field, parts[0], diameter), Size(field, parts[1], drill)};
  }

  MilPoint Point(RequestField field) {
    const std::vector<std::string> parts = Parts(field, 2, ':');
    const Extended x = RealPart(field, parts[0], Text(field));
    const Extended y = RealPart(field, parts[1], Text(field));
    ReadAs(field, Shown(x) + ":" + Shown(y));
    return {CheckedResult(MilsOf(x, Unit())), CheckedResult(MilsOf(y, Unit()))};
  }

  // A field of several parts is told as it was read whole: "24:0".
  void ReadAs(RequestField field, std::string read) {
    for (FieldNote& note : notes_) {
      if (note.field == field) note.read = std::move(read);
    }
  }

  const std::string& Text(RequestField field) const {
    static const std::string kNone;
    const auto found = description_.texts.find(field);
    return found == description_.texts.end() ? kNone : found->second;
  }

 private:
  bool Strict() const { return description_.reading == FieldReading::Strict; }
  bool InFull(const std::string& text) const { return !(Strict() && BlankAround(text)); }

  template <typename Number>
  void NoteOnce(RequestField field, const std::string& whole, Number read) {
    if constexpr (std::is_same_v<Number, Extended>) Note(field, Shown(read), whole);
    else Note(field, std::to_string(read), whole);
  }
  void Note(RequestField field, std::string read, const std::string& whole = {}) {
    for (const FieldNote& note : notes_) {
      if (note.field == field) return;
    }
    notes_.push_back({field, whole.empty() ? Text(field) : whole, std::move(read)});
  }

  const ShapeDescription& description_;
  std::optional<FieldProblem> problem_;
  std::vector<FieldNote> notes_;
};

// In millimetres the width is kept exact for a KiCad board and the warnings,
// and rounded to whole mils for the PCB text.
void ReadWidth(FieldReader& reader, ArcParameters& arc, OutputOptions& output) {
  if (reader.Unit() == LengthUnit::Mil) {
    arc.width = reader.Integer(F::Width);
    return;
  }
  const Extended mils = MilsOf(reader.Real(F::Width), LengthUnit::Millimetre);
  const Extended whole = std::rint(mils);
  if (!(whole >= INT32_MIN && whole <= INT32_MAX)) {
    reader.Refuse(F::Width, FieldProblemKind::WidthBeyondMils, reader.Text(F::Width),
                  Quoted(reader.Text(F::Width)) + " is beyond a 32-bit number of mils");
    return;
  }
  arc.width = static_cast<std::int32_t>(whole);
  output.widthMils = mils;
}

std::optional<Extended> ReadMaxError(FieldReader& reader) {
  if (!reader.Given(F::MaxError)) return std::nullopt;
  const Extended error = CheckedResult(reader.Length(F::MaxError));
  if (!(error > 0)) {
    reader.Refuse(F::MaxError, FieldProblemKind::NotPositive, reader.Text(F::MaxError),
                  Quoted(reader.Text(F::MaxError)) + " is not a positive length");
  }
  return error;
}

// The points of `arc`, or the fewest whose chords keep within the maximum error.
std::int32_t PointsFor(FieldReader& reader, const ArcParameters& arc, std::optional<Extended> maxError) {
  if (!maxError || reader.Failed()) return arc.points;
  const std::optional<std::int32_t> points = FewestPointsWithin(arc, static_cast<double>(*maxError));
  if (!points) {
    reader.Refuse(F::MaxError, FieldProblemKind::NoPointsWithin, reader.Text(F::MaxError),
                  "no number of points up to 2147483647 keeps within it");
    return 0;
  }
  return *points;
}

// The arc's own fields, those a shape takes of them.
ArcParameters ReadArc(FieldReader& reader, const ShapeDescription& description, OutputOptions& output) {
  ArcParameters arc;
  const auto takes = [&](RequestField field) {
    for (const ShapeField& shapeField : FieldsOf(description.kind)) {
      if (shapeField.field == field) return true;
    }
    return false;
  };
  if (takes(F::X)) arc.centreX = CheckedResult(reader.Length(F::X));
  if (takes(F::Y)) arc.centreY = CheckedResult(reader.Length(F::Y));
  if (takes(F::StartAngle)) arc.startAngle = reader.Real(F::StartAngle);
  if (takes(F::EndAngle)) arc.endAngle = reader.Real(F::EndAngle);
  arc.radius = CheckedResult(reader.Length(F::Radius));
  if (!reader.Given(F::MaxError)) arc.points = reader.Integer(F::Points);
  ReadWidth(reader, arc, output);
  arc.layer = reader.Given(F::Layer) ? reader.Layer(F::Layer) : kTopLayer;
  return arc;
}

RingShape ReadRing(FieldReader& reader, const ArcParameters& arc, ShapeKind kind) {
  RingShape ring{arc, std::nullopt, std::nullopt, reader.Given(F::Tracks)};
  if (kind == ShapeKind::ViaRing) {
    ring.vias = reader.Via(F::Vias);
    return ring;
  }
  const std::vector<std::string> parts = reader.Parts(F::Pads, 4, ':');
  const std::string& whole = reader.Text(F::Pads);
  const Extended xSize = reader.SizePart(F::Pads, parts[0], whole);
  const Extended ySize = reader.SizePart(F::Pads, parts[1], whole);
  const std::int32_t shape = reader.IntegerPart(F::Pads, parts[2], whole);
  if (!reader.Failed() && (shape < 1 || shape > 4)) {
    reader.Refuse(F::Pads, FieldProblemKind::NotAPadShape, parts[2],
                  Quoted(parts[2]) + " is not a pad shape: 1 round, 2 rectangle, 3 octagon or 4 rounded rectangle");
  }
  ring.pads = PadSize{xSize, ySize, shape, reader.SizePart(F::Pads, parts[3], whole)};
  return ring;
}

std::vector<std::int32_t> ReadLayers(FieldReader& reader) {
  std::vector<std::int32_t> layers;
  for (const std::string& part : Split(reader.Text(F::Layers), ',')) {
    layers.push_back(reader.IntegerPart(F::Layers, part, reader.Text(F::Layers)));
  }
  return layers;
}

void RefuseShape(FieldReader& reader, RequestField field, const std::string& reason) {
  reader.Refuse(field, FieldProblemKind::ShapeCannotBeMade, reader.Text(field), reason);
}

CoilParameters ReadCoil(FieldReader& reader, const ArcParameters& arc, std::optional<Extended> maxError) {
  CoilParameters coil;
  coil.centreX = arc.centreX;
  coil.centreY = arc.centreY;
  coil.startAngle = arc.startAngle;
  coil.innerRadius = arc.radius;
  coil.width = arc.width;
  coil.pointsPerTurn = arc.points;
  coil.turns = reader.Real(F::Turns);
  coil.pitch = CheckedResult(reader.Length(F::Pitch));
  coil.layers = reader.Given(F::Layers) ? ReadLayers(reader) : std::vector<std::int32_t>{arc.layer};
  if (reader.Given(F::Via)) coil.via = reader.Via(F::Via);
  if (maxError && !reader.Failed()) {
    // A full turn at the outer radius, where the chords stray the most.
    ArcParameters outerTurn = arc;
    outerTurn.endAngle = CheckedAdd(arc.startAngle, 360);
    outerTurn.radius = OuterRadius(coil);
    coil.pointsPerTurn = PointsFor(reader, outerTurn, maxError);
  }
  if (reader.Failed()) return coil;
  if (const std::optional<CoilProblem> problem = ProblemOf(coil)) {
    static constexpr std::array kFieldOf{F::Radius, F::Pitch, F::Turns, F::Points, F::Layers, F::Via};
    RequestField field = kFieldOf.at(static_cast<std::size_t>(problem->field));
    if (field == F::Points && maxError) field = F::MaxError;
    if (field == F::Layers && !reader.Given(F::Layers)) field = F::Layer;
    RefuseShape(reader, field, problem->text);
  }
  return coil;
}

CornerShape ReadCorner(FieldReader& reader, ArcParameters arc, std::optional<Extended> maxError) {
  CornerShape corner;
  corner.corner.corner = reader.Point(F::Corner);
  corner.corner.from = reader.Point(F::From);
  corner.corner.to = reader.Point(F::To);
  corner.corner.radius = arc.radius;
  corner.trim = reader.Given(F::Trim);
  corner.arc = arc;
  if (reader.Failed()) return corner;
  if (const std::optional<CornerProblem> problem = ProblemOf(corner.corner)) {
    static constexpr std::array kFieldOf{F::Radius, F::From, F::To};
    RefuseShape(reader, kFieldOf.at(static_cast<std::size_t>(problem->field)), problem->text);
    return corner;
  }
  corner.arc.points = PointsFor(reader, ArcOfCorner(corner), maxError);
  return corner;
}

ShapeRequest ReadShape(FieldReader& reader, const ShapeDescription& description, OutputOptions& output) {
  const std::optional<Extended> maxError = ReadMaxError(reader);
  ArcParameters arc = ReadArc(reader, description, output);
  switch (description.kind) {
    case ShapeKind::Arc:
      arc.points = PointsFor(reader, arc, maxError);
      return arc;
    case ShapeKind::ViaRing:
    case ShapeKind::PadRing:
      arc.points = PointsFor(reader, arc, maxError);
      return ReadRing(reader, arc, description.kind);
    case ShapeKind::Coil:
      return ReadCoil(reader, arc, maxError);
    case ShapeKind::Corner:
      return ReadCorner(reader, arc, maxError);
  }
  return arc;
}

std::string LayerText(std::int32_t layer) { return std::to_string(layer); }

std::optional<FieldProblem> NoKiCadLayer(std::int32_t layer) {
  if (KiCadLayerOf(layer)) return std::nullopt;
  return FieldProblem{F::Layer,
                      FieldProblemKind::NoKiCadLayer,
                      LayerText(layer),
                      LayerText(layer) + " has no KiCad counterpart",
                      {LayerText(layer)}};
}

}  // namespace

// Appended piece by piece: GCC 12 warns falsely of overlapping copies in a
// literal plus a string.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '\'');
  return quoted.append(text).append(1, '\'');
}

std::span<const ShapeField> FieldsOf(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Arc:
      return kArcFields;
    case ShapeKind::ViaRing:
      return kViaRingFields;
    case ShapeKind::PadRing:
      return kPadRingFields;
    case ShapeKind::Coil:
      return kCoilFields;
    case ShapeKind::Corner:
      return kCornerFields;
  }
  return kArcFields;
}

bool IsFlag(RequestField field) { return field == F::Tracks || field == F::Trim; }

RequestReading ReadRequest(const ShapeDescription& description, OutputOptions output) {
  FieldReader reader(description);
  output.unit = description.unit;
  output.widthMils.reset();
  ShapeRequest shape = ReadShape(reader, description, output);
  RequestReading reading;
  reading.notes = std::move(reader.Notes());
  if (!reader.Failed()) {
    if (std::optional<FieldProblem> problem = OutputProblemOf(shape, output)) reader.Problem() = std::move(problem);
  }
  if (reader.Failed()) {
    reading.problem = std::move(reader.Problem());
    return reading;
  }
  reading.request = Request{std::move(shape), std::move(output)};
  return reading;
}

std::optional<FieldProblem> OutputProblemOf(const ShapeRequest& shape, const OutputOptions& output) {
  if (output.format != OutputFormat::KiCad) return std::nullopt;
  if (const auto* ring = std::get_if<RingShape>(&shape); ring != nullptr && ring->pads) {
    return FieldProblem{F::Pads, FieldProblemKind::PadsInKiCad, {}, "pads on a KiCad board need a footprint"};
  }
  if (std::holds_alternative<TrackList>(shape)) {
    return FieldProblem{F::Layer, FieldProblemKind::TracksNotInKiCad, {}, "given tracks are written as PCB text only"};
  }
  if (const auto* coil = std::get_if<CoilParameters>(&shape)) {
    for (const std::int32_t layer : coil->layers) {
      if (std::optional<FieldProblem> problem = NoKiCadLayer(layer)) {
        if (coil->layers.size() > 1) problem->field = F::Layers;
        return problem;
      }
    }
    return std::nullopt;
  }
  const std::optional<ArcParameters> arc = ArcOf(shape);
  return arc ? NoKiCadLayer(arc->layer) : std::nullopt;
}

}  // namespace kelvane

#include "operations/RequestReading.hpp"

#include <array>

#include "kicad/KiCadBoard.hpp"
#include "operations/ArcByLength.hpp"
#include "operations/BoardShapeReading.hpp"
#include "operations/CoilReading.hpp"
#include "operations/FieldReader.hpp"
#include "operations/FollowingReading.hpp"

namespace kelvane {

namespace {

using F = RequestField;

constexpr ShapeField kArcFields[] = {{F::X},          {F::Y},
                                     {F::StartAngle}, {F::EndAngle, true, F::Length},
                                     {F::Radius},     {F::Points, true, F::MaxError},
                                     {F::Width},      {F::Layer, false}};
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
                                      {F::Points, false, F::MaxError},
                                      {F::Width},
                                      {F::Layer, false, F::Layers},
                                      {F::Turns, true, F::Inductance},
                                      {F::Pitch},
                                      {F::Via, false},
                                      {F::Outline, false},
                                      {F::HalfHeight, false},
                                      {F::Rounding, false},
                                      {F::Ends, false},
                                      {F::LeadAngle, false},
                                      {F::Copper, false},
                                      {F::BoardThickness, false},
                                      {F::Temperature, false},
                                      {F::Outer, false}};
constexpr ShapeField kCornerFields[] = {
    {F::Corner}, {F::From},         {F::To},         {F::Radius}, {F::Points, true, F::MaxError},
    {F::Width},  {F::Layer, false}, {F::Trim, false}};

constexpr ShapeField kBusFields[] = {{F::Corner}, {F::Radius}, {F::Points, false, F::MaxError}};
constexpr ShapeField kMeanderFields[] = {{F::Along},
                                         {F::Length, true, F::Match},
                                         {F::Amplitude, false},
                                         {F::Spacing, false},
                                         {F::Points, false, F::MaxError}};
constexpr ShapeField kMeasureFields[] = {{F::Along}};
constexpr ShapeField kFenceFields[] = {{F::Along},       {F::Via},         {F::Pitch},           {F::Offset},
                                       {F::Side, false}, {F::Wrap, false}, {F::Clearance, false}};
constexpr ShapeField kTeardropFields[] = {{F::At, false, F::Within}, {F::TeardropLength, false}, {F::Clearance, false}};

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
  if (takes(F::EndAngle) && !reader.Given(F::Length)) arc.endAngle = reader.Real(F::EndAngle);
  if (takes(F::Radius)) arc.radius = CheckedResult(reader.Length(F::Radius));
  if (reader.Given(F::Points)) arc.points = reader.Integer(F::Points);
  if (takes(F::Width)) ReadWidth(reader, arc, output);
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
  // Copper that follows the board's stands on no arc.
  if (description.kind == ShapeKind::Fence) return ReadFence(reader);
  if (description.kind == ShapeKind::Teardrops) return ReadTeardrops(reader);
  const std::optional<Extended> maxError = ReadMaxError(reader);
  ArcParameters arc = ReadArc(reader, description, output);
  switch (description.kind) {
    case ShapeKind::Arc:
      if (reader.Given(F::Length)) return ReadArcByLength(reader, arc, maxError, output);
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
    case ShapeKind::Bus:
      return ReadBus(reader, arc, maxError);
    case ShapeKind::Meander:
      return ReadMeander(reader, maxError);
    case ShapeKind::Measure:
      return ChainMeasure{reader.Point(F::Along)};
    case ShapeKind::Fence:
    case ShapeKind::Teardrops:
      break;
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
    case ShapeKind::Bus:
      return kBusFields;
    case ShapeKind::Meander:
      return kMeanderFields;
    case ShapeKind::Measure:
      return kMeasureFields;
    case ShapeKind::Fence:
      return kFenceFields;
    case ShapeKind::Teardrops:
      return kTeardropFields;
  }
  return kArcFields;
}

bool IsFlag(RequestField field) { return field == F::Tracks || field == F::Trim || field == F::Wrap; }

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
  if (const auto* meander = std::get_if<MeanderShape>(&shape)) {
    for (const PathPiece& piece : meander->pieces) {
      if (piece.bend) return NoKiCadLayer(piece.bend->layer);
    }
    return std::nullopt;
  }
  const std::optional<ArcParameters> arc = ArcOf(shape);
  return arc ? NoKiCadLayer(arc->layer) : std::nullopt;
}

bool CurveStaysChords(const ShapeRequest& shape) {
  const auto* coil = std::get_if<CoilParameters>(&shape);
  return coil != nullptr && coil->outline == CoilOutline::Circle;
}

}  // namespace kelvane

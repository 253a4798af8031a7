#include "operations/CoilReading.hpp"

#include <algorithm>
#include <array>

#include "arc/ChordDeviation.hpp"

namespace kelvane {

namespace {

using F = RequestField;

constexpr std::array<std::string_view, 5> kOutlineWords{"circle", "square", "rectangle", "hexagon", "octagon"};
constexpr std::array<std::string_view, 2> kEndsWords{"outside", "inside"};

struct HenryUnit {
  std::string_view name;
  Extended henries;
};
constexpr std::array kHenryUnits{HenryUnit{"nH", 1e-9L}, HenryUnit{"uH", 1e-6L}, HenryUnit{"\u00b5H", 1e-6L},
                                 HenryUnit{"mH", 1e-3L}, HenryUnit{"H", 1}};

// "4.7uH": a number and its unit, a blank between them or none.
Extended Inductance(FieldReader& reader) {
  const std::string& text = reader.Text(F::Inductance);
  for (const HenryUnit& unit : kHenryUnits) {
    if (!text.ends_with(unit.name)) continue;
    std::string number = text.substr(0, text.size() - unit.name.size());
    if (number.ends_with(' ')) number.pop_back();
    if (number.empty() || number.back() == 'n' || number.back() == 'u' || number.back() == 'm') break;
    return reader.RealPart(F::Inductance, number, text) * unit.henries;
  }
  reader.Refuse(F::Inductance, FieldProblemKind::NotAnInductance, text,
                Quoted(text) + " is not an inductance: a number with nH, uH or mH");
  return 0;
}

std::vector<std::int32_t> ReadLayers(FieldReader& reader) {
  std::vector<std::int32_t> layers;
  for (const std::string& part : Split(reader.Text(F::Layers), ',')) {
    layers.push_back(reader.IntegerPart(F::Layers, part, reader.Text(F::Layers)));
  }
  return layers;
}

void ReadOutline(FieldReader& reader, CoilParameters& coil) {
  coil.outline = static_cast<CoilOutline>(ReadChoice(reader, F::Outline, kOutlineWords));
  if (reader.Given(F::HalfHeight)) coil.halfHeight = CheckedResult(reader.Length(F::HalfHeight));
  if (reader.Given(F::Rounding)) coil.rounding = CheckedResult(reader.Length(F::Rounding));
  if (reader.Given(F::HalfHeight) && coil.outline != CoilOutline::Rectangle && !reader.Failed()) {
    RefuseShape(reader, F::HalfHeight, "only a rectangle has a half height beside its radius");
  }
}

void ReadLayout(FieldReader& reader, CoilParameters& coil) {
  coil.ends = static_cast<CoilEnds>(ReadChoice(reader, F::Ends, kEndsWords));
  if (reader.Given(F::LeadAngle)) coil.leadAngle = reader.Real(F::LeadAngle);
  if (reader.Given(F::Copper)) coil.board.copperThickness = CheckedResult(reader.Length(F::Copper));
  if (reader.Given(F::BoardThickness)) {
    coil.board.boardThickness = CheckedResult(reader.Length(F::BoardThickness));
  }
  if (reader.Given(F::Temperature)) coil.board.temperature = reader.Real(F::Temperature);
}

void ReadTarget(FieldReader& reader, CoilParameters& coil) {
  if (!reader.Given(F::Inductance)) {
    coil.turns = reader.Real(F::Turns);
    if (reader.Given(F::Outer) && !reader.Failed()) RefuseShape(reader, F::Outer, "only a target inductance takes it");
    return;
  }
  CoilTarget target{Inductance(reader), 0};
  if (!reader.Given(F::Outer)) {
    if (!reader.Failed()) {
      RefuseShape(reader, F::Outer, "missing: a target inductance needs the largest outer radius the coil may take");
    }
  } else {
    target.outerRadius = CheckedResult(reader.Length(F::Outer));
  }
  coil.target = target;
}

// The chords a turn that keep within the maximum error: on the circle's
// outer turn, where they stray the most, or on a rounded corner.
void ReadChords(FieldReader& reader, const ArcParameters& arc, std::optional<Extended> maxError, CoilParameters& coil) {
  if (!maxError || reader.Failed()) return;
  ArcParameters turn = arc;
  const int sides = SidesOf(coil.outline);
  if (sides == 0) {
    turn.endAngle = CheckedAdd(arc.startAngle, 360);
    turn.radius = coil.target ? coil.target->outerRadius : OuterRadius(coil);
    coil.pointsPerTurn = PointsFor(reader, turn, maxError);
    return;
  }
  turn.endAngle = CheckedAdd(arc.startAngle, Extended{360} / sides);
  turn.radius = coil.rounding;
  const std::int32_t corner = coil.rounding > 0 ? PointsFor(reader, turn, maxError) : 1;
  coil.pointsPerTurn = corner > INT32_MAX / sides ? INT32_MAX : corner * sides;
}

constexpr std::array kFieldOf{F::Radius,     F::Pitch,    F::Turns,     F::Points, F::Layers,         F::Via,
                              F::HalfHeight, F::Rounding, F::LeadAngle, F::Copper, F::BoardThickness, F::Temperature,
                              F::Inductance, F::Outer,    F::Width};

}  // namespace

RequestField FieldOfCoil(CoilField field) { return kFieldOf.at(static_cast<std::size_t>(field)); }

std::span<const std::string_view> OutlineWords() { return kOutlineWords; }
std::span<const std::string_view> EndsWords() { return kEndsWords; }

CoilParameters ReadCoil(FieldReader& reader, const ArcParameters& arc, std::optional<Extended> maxError) {
  CoilParameters coil;
  coil.centreX = arc.centreX;
  coil.centreY = arc.centreY;
  coil.startAngle = arc.startAngle;
  coil.innerRadius = arc.radius;
  coil.width = arc.width;
  coil.pointsPerTurn = arc.points;
  coil.pitch = CheckedResult(reader.Length(F::Pitch));
  coil.layers = reader.Given(F::Layers) ? ReadLayers(reader) : std::vector<std::int32_t>{arc.layer};
  if (reader.Given(F::Via)) coil.via = reader.Via(F::Via);
  ReadOutline(reader, coil);
  ReadLayout(reader, coil);
  ReadTarget(reader, coil);
  ReadChords(reader, arc, maxError, coil);
  const bool chordsCount = coil.outline == CoilOutline::Circle || coil.rounding > 0;
  if (chordsCount && !reader.Given(F::Points) && !maxError && !reader.Failed()) {
    RefuseShape(reader, F::Points, "missing: a round coil, or one with rounded corners, takes chords a turn");
  }
  if (reader.Failed()) return coil;
  if (const std::optional<CoilProblem> problem = ProblemOf(coil)) {
    RequestField field = FieldOfCoil(problem->field);
    if (field == F::Points && maxError) field = F::MaxError;
    if (field == F::Layers && !reader.Given(F::Layers)) field = F::Layer;
    RefuseShape(reader, field, problem->text);
  }
  return coil;
}

}  // namespace kelvane

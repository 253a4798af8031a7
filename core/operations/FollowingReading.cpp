#include "operations/FollowingReading.hpp"

#include <array>

namespace kelvane {

namespace {

using F = RequestField;

constexpr std::array<std::string_view, 3> kSideWords{"both", "left", "right"};

Extended Clearance(FieldReader& reader) {
  if (!reader.Given(F::Clearance)) return kDefaultClearance;
  const std::string& text = reader.Text(F::Clearance);
  return reader.Size(F::Clearance, text, reader.Real(F::Clearance));
}

// The box between two corners, "X1:Y1:X2:Y2", in whichever order.
MilBox Area(FieldReader& reader) {
  const std::vector<std::string> parts = reader.Parts(F::Within, 4, ':');
  const std::string& whole = reader.Text(F::Within);
  MilBox box;
  for (std::size_t k = 0; k < 4; k += 2) {
    const Extended x = reader.RealPart(F::Within, parts[k], whole);
    const Extended y = reader.RealPart(F::Within, parts[k + 1], whole);
    box.Include(MilPoint{CheckedResult(MilsOf(x, reader.Unit())), CheckedResult(MilsOf(y, reader.Unit()))});
  }
  return box;
}

}  // namespace

std::span<const std::string_view> SideWords() { return kSideWords; }

FenceShape ReadFence(FieldReader& reader) {
  FenceShape fence;
  FenceValues& values = fence.values;
  values.along = reader.Point(F::Along);
  const ViaSize via = reader.Via(F::Via);
  values.diameter = via.diameter;
  values.drill = via.drill;
  values.spacing.pitch = PositiveLength(reader, F::Pitch);
  values.spacing.offset = PositiveLength(reader, F::Offset);
  values.spacing.side = static_cast<FenceSide>(ReadChoice(reader, F::Side, kSideWords));
  values.spacing.wrap = reader.Given(F::Wrap);
  if (values.spacing.wrap && values.spacing.side != FenceSide::Both) {
    reader.Refuse(F::Wrap, FieldProblemKind::WrapOneSide, {},
                  "goes round the ends from one side to the other: not with one side alone");
  }
  values.clearance = Clearance(reader);
  if (!reader.Failed() && values.spacing.pitch < via.diameter) {
    const std::string& pitch = reader.Text(F::Pitch);
    reader.Refuse(F::Pitch, FieldProblemKind::PitchBelowVia, pitch,
                  Quoted(pitch) + " is less than the vias' diameter: they would overlap");
  }
  return fence;
}

TeardropShape ReadTeardrops(FieldReader& reader) {
  TeardropShape drops;
  TeardropValues& values = drops.values;
  if (reader.Given(F::At)) values.at = reader.Point(F::At);
  if (reader.Given(F::Within)) values.within = Area(reader);
  if (reader.Given(F::TeardropLength)) values.length = PositiveLength(reader, F::TeardropLength);
  values.clearance = Clearance(reader);
  return drops;
}

}  // namespace kelvane

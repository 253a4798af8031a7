#pragma once

// Reading a shape's fields as the user gave them, for the readers of each
// shape: each value as a number, a length in the description's unit, a
// layer or a size, the first problem kept by field and kind, and the
// fields the window read leniently noted.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "numbers/ExtendedArithmetic.hpp"
#include "numbers/FieldConversion.hpp"
#include "operations/RequestReading.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

// Fifteen significant digits, as the window shows the value a field was read as.
std::string Shown(Extended value);

// The command line's values are the numbers alone; the window's fields take
// blanks before a number.
bool BlankAround(std::string_view text);

// The texts split at each separator.
std::vector<std::string> Split(const std::string& text, char separator);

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

// The width in whole mils; in millimetres also kept exact in `output`.
void ReadWidth(FieldReader& reader, ArcParameters& arc, OutputOptions& output);

// A length above 0, refused as "is not a positive length" otherwise.
Extended PositiveLength(FieldReader& reader, RequestField field);

std::optional<Extended> ReadMaxError(FieldReader& reader);

// The choice's number among its words; the first where the field is not given.
std::size_t ReadChoice(FieldReader& reader, RequestField field, std::span<const std::string_view> words);

// The points of `arc`, or the fewest whose chords keep within the maximum error.
std::int32_t PointsFor(FieldReader& reader, const ArcParameters& arc, std::optional<Extended> maxError);

// A shape's own reason it cannot be made, told on `field`.
void RefuseShape(FieldReader& reader, RequestField field, const std::string& reason);

}  // namespace kelvane

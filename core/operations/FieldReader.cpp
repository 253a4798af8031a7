#include "operations/FieldReader.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "arc/ChordDeviation.hpp"

namespace kelvane {

using F = RequestField;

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

Extended PositiveLength(FieldReader& reader, RequestField field) {
  const Extended length = CheckedResult(reader.Length(field));
  if (!(length > 0)) {
    reader.Refuse(field, FieldProblemKind::NotPositive, reader.Text(field),
                  Quoted(reader.Text(field)) + " is not a positive length");
  }
  return length;
}

std::optional<Extended> ReadMaxError(FieldReader& reader) {
  if (!reader.Given(F::MaxError)) return std::nullopt;
  return PositiveLength(reader, F::MaxError);
}

std::size_t ReadChoice(FieldReader& reader, RequestField field, std::span<const std::string_view> words) {
  if (!reader.Given(field)) return 0;
  const std::string& text = reader.Text(field);
  const auto found = std::ranges::find(words, text);
  if (found != words.end()) return static_cast<std::size_t>(found - words.begin());
  std::string choices;
  for (const std::string_view word : words) choices.append(choices.empty() ? "" : ", ").append(word);
  reader.Refuse(field, FieldProblemKind::NotAChoice, text, Quoted(text) + " is not one of " + choices, {choices});
  return 0;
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

void RefuseShape(FieldReader& reader, RequestField field, const std::string& reason) {
  reader.Refuse(field, FieldProblemKind::ShapeCannotBeMade, reader.Text(field), reason);
}

}  // namespace kelvane

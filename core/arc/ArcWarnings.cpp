#include "arc/ArcWarnings.hpp"

#include <charconv>
#include <cmath>
#include <numbers>

#include "pcb/Layers.hpp"

namespace kelvane {

namespace {
// Two points at least this far apart never round to the same integer point.
constexpr double kSurelyDistinctMils = std::numbers::sqrt2;

// The fewest digits that give the value back: 0.01 as "0.01".
std::string Shortest(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}
}  // namespace

std::optional<std::string> LayerWarning(std::int32_t layer) {
  if (IsBoardLayer(layer)) return std::nullopt;
  return "layer " + std::to_string(layer) + " is no board layer, so the board program drops these tracks";
}

std::optional<std::string> WidthWarning(const WidthAsGiven& given, std::int32_t wholeMils) {
  const bool noWidth = given.writtenExact ? !(given.mils > 0) : wholeMils <= 0;
  if (!noWidth) return std::nullopt;
  if (given.unit == LengthUnit::Mil) return "a width of " + std::to_string(wholeMils) + " makes tracks of no width";
  const std::string millimetres = Shortest(static_cast<double>(given.mils * kMillimetresPerMil)) + " mm";
  if (given.mils > 0) return "a width of " + millimetres + " rounds to 0 mils, which makes tracks of no width";
  return "a width of " + millimetres + " makes tracks of no width";
}

std::optional<std::string> RadiusWarning(Extended radius) {
  if (!(radius < 0)) return std::nullopt;
  return std::string("a negative radius mirrors the arc through its centre");
}

std::optional<std::int64_t> MostPointsWithChordsOf(const ArcParameters& arc, double leastChord) {
  const double radius = std::fabs(static_cast<double>(arc.radius));
  const double sweep = std::fabs(static_cast<double>(arc.endAngle - arc.startAngle));
  if (!std::isfinite(radius) || !std::isfinite(sweep) || sweep == 0) return std::nullopt;
  if (2 * radius < leastChord) return 0;
  const double shortestStepDegrees = 2 * std::asin(leastChord / (2 * radius)) * 180 / std::numbers::pi;
  const double points = std::floor(sweep / shortestStepDegrees);
  return points < 9e18 ? static_cast<std::int64_t>(points) : INT64_MAX;
}

std::optional<std::int64_t> MostPointsWithoutZeroLength(const ArcParameters& arc) {
  return MostPointsWithChordsOf(arc, kSurelyDistinctMils);
}

std::optional<std::string> ZeroLengthWarning(const ArcParameters& arc, std::int64_t zeroLengthTracks) {
  if (zeroLengthTracks == 0) return std::nullopt;
  std::string text = std::to_string(zeroLengthTracks) + (zeroLengthTracks == 1 ? " track" : " tracks") +
                     " after the first round to zero length";
  const std::optional<std::int64_t> most = MostPointsWithoutZeroLength(arc);
  if (most && *most > 0) text += "; " + std::to_string(*most) + " points or fewer avoid that";
  return text;
}

std::vector<ArcWarning> WarningsOfValues(const ArcParameters& arc, const WidthAsGiven& width) {
  std::vector<ArcWarning> warnings;
  const auto add = [&warnings](ArcWarningKind kind, std::optional<std::string> text) {
    if (text) warnings.push_back({kind, std::move(*text)});
  };
  add(ArcWarningKind::Layer, LayerWarning(arc.layer));
  add(ArcWarningKind::Width, WidthWarning(width, arc.width));
  add(ArcWarningKind::Radius, RadiusWarning(arc.radius));
  return warnings;
}

}  // namespace kelvane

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

std::optional<ArcWarning> LayerWarning(std::int32_t layer) {
  if (IsBoardLayer(layer)) return std::nullopt;
  const std::string number = std::to_string(layer);
  return ArcWarning{ArcWarningKind::Layer,
                    "layer " + number + " is no board layer, so the board program drops these tracks",
                    {number}};
}

std::optional<ArcWarning> WidthWarning(const WidthAsGiven& given, std::int32_t wholeMils) {
  const bool noWidth = given.writtenExact ? !(given.mils > 0) : wholeMils <= 0;
  if (!noWidth) return std::nullopt;
  if (given.unit == LengthUnit::Mil) {
    const std::string mils = std::to_string(wholeMils);
    return ArcWarning{ArcWarningKind::Width, "a width of " + mils + " makes tracks of no width", {mils}};
  }
  const std::string millimetres = Shortest(static_cast<double>(given.mils * kMillimetresPerMil));
  if (given.mils > 0) {
    return ArcWarning{ArcWarningKind::WidthRoundsToNothing,
                      "a width of " + millimetres + " mm rounds to 0 mils, which makes tracks of no width",
                      {millimetres}};
  }
  return ArcWarning{
      ArcWarningKind::WidthInMillimetres, "a width of " + millimetres + " mm makes tracks of no width", {millimetres}};
}

std::optional<ArcWarning> RadiusWarning(Extended radius) {
  if (!(radius < 0)) return std::nullopt;
  return ArcWarning{ArcWarningKind::Radius, "a negative radius mirrors the arc through its centre", {}};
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

std::optional<ArcWarning> ZeroLengthWarning(const ArcParameters& arc, std::int64_t zeroLengthTracks) {
  if (zeroLengthTracks == 0) return std::nullopt;
  const std::string tracks = std::to_string(zeroLengthTracks);
  ArcWarning warning{ArcWarningKind::ZeroLength,
                     tracks +
                         (zeroLengthTracks == 1 ? " track after the first rounds" : " tracks after the first round") +
                         " to zero length",
                     {tracks}};
  const std::optional<std::int64_t> most = MostPointsWithoutZeroLength(arc);
  if (most && *most > 0) {
    warning.kind = ArcWarningKind::ZeroLengthAvoidable;
    warning.values.push_back(std::to_string(*most));
    warning.text += "; " + warning.values.back() + (*most == 1 ? " point avoids that" : " points or fewer avoid that");
  }
  return warning;
}

Extended FarthestCoordinate(const ArcParameters& arc) {
  const Extended radius = std::fabs(arc.radius);
  const Extended low = std::fmin(arc.startAngle, arc.endAngle);
  const Extended high = std::fmax(arc.startAngle, arc.endAngle);
  const Extended wholeCircle = std::fmax(std::fabs(arc.centreX), std::fabs(arc.centreY)) + radius;
  // A turn or more, or angles too large for their quarters to be told apart.
  if (!(high - low < 360) || !(std::fabs(low) < 1e15L)) return wholeCircle;
  const auto farthestAt = [&arc](Extended degrees) {
    const Extended radians = degrees / 360 * 2 * std::numbers::pi_v<Extended>;
    return std::fmax(std::fabs(arc.centreX + arc.radius * std::sin(radians)),
                     std::fabs(arc.centreY + arc.radius * std::cos(radians)));
  };
  Extended farthest = std::fmax(farthestAt(arc.startAngle), farthestAt(arc.endAngle));
  // Each axis is farthest at a quarter turn: the quarters within the sweep.
  for (Extended quarter = std::ceil(low / 90) * 90; quarter <= high; quarter += 90) {
    farthest = std::fmax(farthest, farthestAt(quarter));
  }
  return farthest;
}

std::optional<ArcWarning> ReaderRangeWarning(Extended farthest) {
  if (!(std::rint(farthest) > kMostReaderMils)) return std::nullopt;
  const std::string reach = std::isfinite(farthest) ? Shortest(static_cast<double>(std::rint(farthest))) : "inf";
  const std::string most = std::to_string(kMostReaderMils);
  return ArcWarning{ArcWarningKind::BeyondReaders,
                    "the shape reaches " + reach + " mils from the origin, beyond the " + most +
                        " mils (2147483647 nm) that readers keeping 32-bit nanometres, pcb-rnd among them, hold",
                    {reach, most}};
}

std::vector<ArcWarning> WarningsOfValues(const ArcParameters& arc, const WidthAsGiven& width) {
  std::vector<ArcWarning> warnings;
  for (std::optional<ArcWarning> warning :
       {LayerWarning(arc.layer), WidthWarning(width, arc.width), RadiusWarning(arc.radius)}) {
    if (warning) warnings.push_back(std::move(*warning));
  }
  return warnings;
}

}  // namespace kelvane

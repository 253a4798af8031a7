#include "operations/BoardShapes.hpp"

#include <charconv>
#include <cmath>
#include <numbers>

#include "arc/ArcGenerator.hpp"
#include "arc/ChordDeviation.hpp"
#include "autotrax/model/BoardError.hpp"
#include "geometry/BusPicking.hpp"
#include "operations/MeanderTracks.hpp"
#include "operations/Overloaded.hpp"
#include "shapes/Meander.hpp"

namespace kelvane {

namespace {

std::string PointText(const BoardPoint& point) { return std::to_string(point.x) + ":" + std::to_string(point.y); }
std::string PointText(const MilPoint& point) { return PointText(RoundedPoint(point)); }

// Room for the largest double written out whole.
std::string Mils(Extended value) {
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 1).ptr;
  return std::string(text, end);
}

const char* kUnchanged = "; nothing was changed";

// The fewest points within the error on an arc of `radius` through `degrees`.
std::int32_t PointsWithin(Extended radius, Extended degrees, Extended error) {
  ArcParameters arc;
  arc.radius = radius;
  arc.endAngle = degrees;
  return FewestPointsWithin(arc, static_cast<double>(error)).value_or(1);
}

[[noreturn]] void RefuseBus(const BusRefusal& refusal, const std::string& path, MilPoint at) {
  if (refusal.kind == BusRefusalKind::NoCorner) {
    const std::string point = PointText(at), end = PointText(refusal.at);
    throw BoardError(BoardRefusal::NoCornerNear, path, {point, end},
                     "no two tracks turn a corner at " + end + ", the track end nearest " + point + kUnchanged);
  }
  const std::string track = TrackText(*refusal.track), layer = std::to_string(refusal.track->layer);
  if (refusal.kind == BusRefusalKind::OtherLayer) {
    const std::string bus = std::to_string(refusal.layer);
    throw BoardError(BoardRefusal::TrackOnOtherLayer, path, {track, layer, bus},
                     "the track " + track + " on layer " + layer + " turns with the bus, whose tracks are on layer " +
                         bus + kUnchanged);
  }
  throw BoardError(BoardRefusal::TrackNotParallel, path, {track, layer},
                   "the track " + track + " on layer " + layer + " is not parallel to the bus's tracks" + kUnchanged);
}

// The leg of the corner whose track is too short for its arc, told by its
// track: its arc of `radius` meets the legs R / tan(half the angle between
// them) from the corner.
void CheckLegs(const Board& board, const BusCorner& picked, Extended radius, Extended halfAngle,
               const std::string& path) {
  const Extended tangentLength = radius / std::tan(halfAngle);
  for (const std::size_t index : {picked.firstTrack, picked.secondTrack}) {
    const BoardTrack& track = board.tracks[index];
    if (LengthOf(track) >= tangentLength) continue;
    const std::string text = TrackText(track), layer = std::to_string(track.layer);
    const std::string length = Mils(LengthOf(track)), tangent = Mils(tangentLength);
    throw BoardError(BoardRefusal::TrackTooShortForArc, path, {text, layer, length, tangent},
                     "the track " + text + " on layer " + layer + " is " + length +
                         " mils long, shorter than the tangent length of " + tangent + " mils of its arc" + kUnchanged);
  }
}

BusShape BusOnBoard(BusShape bus, const Board& board, const std::string& path) {
  std::variant<BusPick, BusRefusal> picking = PickBus(board, bus.at);
  if (const auto* refusal = std::get_if<BusRefusal>(&picking)) RefuseBus(*refusal, path, bus.at);
  const BusPick& pick = std::get<BusPick>(picking);
  const Extended innermost = pick.corners.front().inward;
  const Extended outermostRadius = bus.radius + (innermost - pick.corners.back().inward) * std::sin(pick.halfAngle);
  const Extended turn = 180 - 2 * pick.halfAngle * 180 / std::numbers::pi_v<Extended>;
  const std::int32_t points = bus.maxError ? PointsWithin(outermostRadius, turn, *bus.maxError) : bus.points;
  bus.corners.clear();
  for (const BusCorner& picked : pick.corners) {
    CornerShape shape;
    shape.corner = {MilPointOf(picked.corner), MilPointOf(picked.from), MilPointOf(picked.to),
                    bus.radius + (innermost - picked.inward) * std::sin(pick.halfAngle)};
    CheckLegs(board, picked, shape.corner.radius, pick.halfAngle, path);
    shape.arc.points = points;
    shape.arc.width = picked.width;
    shape.arc.layer = picked.layer;
    shape.trim = true;
    bus.corners.push_back(shape);
  }
  return bus;
}

[[noreturn]] void RefuseLength(Extended asked, const MeanderFit& fit, Extended current, const TrackSegment& track,
                               const std::string& path) {
  const Extended longest = current + fit.longest, shortest = current + fit.shortest;
  const std::string text = TrackText(track), layer = std::to_string(track.layer);
  const std::vector<std::string> values{Mils(asked), Mils(longest), Mils(shortest), text, layer};
  const std::string meander = "a meander on the track " + text + " on layer " + layer + " makes its chain ";
  if (fit.longest == 0 || asked > longest) {
    throw BoardError(BoardRefusal::LengthOutOfReach, path, values,
                     meander + "at most " + values[1] + " mils long, short of " + values[0] + kUnchanged);
  }
  throw BoardError(BoardRefusal::LengthOutOfReach, path, values,
                   meander + "at least " + values[2] + " mils long, beyond " + values[0] + kUnchanged);
}

// Why no meander at all fits the track: runs whose copper would merge, an
// amplitude below the bends' own height, or too little track for a bend
// each way and a spacing clear at either end.
void RefuseStretch(const MeanderStretch& stretch, const BoardTrack& track, const std::string& path) {
  const std::string text = TrackText(track), layer = std::to_string(track.layer);
  const std::string spacing = Mils(stretch.spacing);
  if (!(stretch.spacing > static_cast<Extended>(track.width))) {
    const std::string width = std::to_string(track.width);
    throw BoardError(BoardRefusal::SpacingNotPastWidth, path, {spacing, text, layer, width},
                     "a spacing of " + spacing + " mils (--spacing) is not more than the width of " + width +
                         " mils of the track " + text + " on layer " + layer +
                         ", so the copper of the meander's runs would merge" + kUnchanged);
  }
  if (MostRuns(stretch) > 0) return;
  if (stretch.amplitude < stretch.spacing) {
    const std::string amplitude = Mils(stretch.amplitude);
    throw BoardError(BoardRefusal::AmplitudeBelowBends, path, {amplitude, text, layer, spacing},
                     "an amplitude of " + amplitude + " mils is less than the " + spacing +
                         " mils that the half-turn bends of a meander on the track " + text + " on layer " + layer +
                         " need at the least" + kUnchanged);
  }
  const std::string length = Mils(LengthOf(track)), least = Mils(4 * stretch.spacing);
  throw BoardError(BoardRefusal::TrackTooShortForMeander, path, {text, layer, length, least},
                   "the track " + text + " on layer " + layer + " is " + length +
                       " mils long, too short for a meander of this spacing, which needs at least " + least +
                       " mils" + kUnchanged);
}

MeanderShape MeanderOnBoard(MeanderShape meander, const OutputOptions& output, const Board& board,
                            const std::string& path) {
  const PickedChain chain = MeasureChain(board, meander.along, path);
  const Extended asked = meander.match ? MeasureChain(board, *meander.match, path).length : *meander.length;
  const BoardTrack& track = board.tracks[chain.picked];
  MeanderStretch stretch;
  stretch.from = MilPointOf({track.x1, track.y1});
  stretch.to = MilPointOf({track.x2, track.y2});
  stretch.width = track.width;
  stretch.layer = track.layer;
  stretch.spacing = meander.spacing.value_or(3 * static_cast<Extended>(track.width));
  stretch.amplitude = meander.amplitude.value_or(3 * stretch.spacing);
  stretch.quarterPoints = meander.maxError ? PointsWithin(stretch.spacing / 2, 90, *meander.maxError) : meander.points;
  RefuseStretch(stretch, track, path);
  const Extended others = chain.length - LengthOf(track);
  const MeanderFit fit = FitMeander(stretch, asked - others, [&output](const std::vector<PathPiece>& pieces) {
    return WrittenMeanderLength(pieces, output);
  });
  if (!fit.layout) RefuseLength(asked, fit, others, track, path);
  meander.pieces = PathPieces(stretch, *fit.layout);
  meander.track = chain.picked;
  meander.asked = asked;
  meander.reached = others + WrittenMeanderLength(meander.pieces, output);
  return meander;
}

}  // namespace

std::string TrackText(const TrackSegment& track) {
  return PointText(BoardPoint{track.x1, track.y1}) + " to " + PointText(BoardPoint{track.x2, track.y2});
}

bool PickedOnBoard(const ShapeRequest& shape) {
  return std::holds_alternative<BusShape>(shape) || std::holds_alternative<MeanderShape>(shape) ||
         std::holds_alternative<ChainMeasure>(shape);
}

PickedChain MeasureChain(const Board& board, MilPoint along, const std::string& path) {
  std::optional<PickedChain> chain = PickChain(board, along, kTrackPickMils);
  if (!chain) {
    const std::string point = PointText(along);
    const std::string within = Mils(kTrackPickMils);
    throw BoardError(BoardRefusal::NoTrackNear, path, {point, within},
                     "no free track passes within " + within + " mils of " + point + kUnchanged);
  }
  return std::move(*chain);
}

ShapeRequest OnBoard(const ShapeRequest& shape, const OutputOptions& output, const Board& board,
                     const std::string& path) {
  if (const auto* bus = std::get_if<BusShape>(&shape)) return BusOnBoard(*bus, board, path);
  if (const auto* meander = std::get_if<MeanderShape>(&shape)) return MeanderOnBoard(*meander, output, board, path);
  return shape;
}

}  // namespace kelvane

#include "operations/LaidWarnings.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace kelvane {

namespace {

// The PCB text rounds every point to a whole mil: a length within one of
// the one asked is reached as nearly as the format writes it.
constexpr Extended kLengthMissed = 1;

// Room for the largest double written out whole.
std::string Mils(Extended value) {
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 1).ptr;
  return std::string(text, end);
}

BoardPoint EndOf(const BoardTrack& track, TrackEnd end) {
  return end == TrackEnd::First ? BoardPoint{track.x1, track.y1} : BoardPoint{track.x2, track.y2};
}

}  // namespace

std::optional<ArcWarning> MeanderLengthWarning(const MeanderShape& meander) {
  if (meander.pieces.empty() || !(std::fabs(meander.reached - meander.asked) > kLengthMissed)) return std::nullopt;
  const std::string reached = Mils(meander.reached), asked = Mils(meander.asked);
  return ArcWarning{
      ArcWarningKind::MeanderLengthMissed,
      "the meander makes its chain " + reached + " mils long as written, not the " + asked + " mils asked",
      {reached, asked}};
}

std::optional<ArcWarning> LegsOfNoLengthWarning(const Board& board, const std::vector<TrackEndMove>& moves) {
  std::int64_t none = 0;
  for (const TrackEndMove& move : moves) {
    const BoardTrack& track = board.tracks[move.track];
    const TrackEnd other = move.end == TrackEnd::First ? TrackEnd::Second : TrackEnd::First;
    if (EndOf(track, other) == move.to) ++none;
  }
  if (none == 0) return std::nullopt;
  const std::string count = std::to_string(none);
  return ArcWarning{ArcWarningKind::LegsOfNoLength,
                    count +
                        (none == 1 ? " leg is as long as its arc's tangent length and trimmed to a track"
                                   : " legs are as long as their arcs' tangent length and trimmed to tracks") +
                        " of no length",
                    {count}};
}

}  // namespace kelvane

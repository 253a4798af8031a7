#include "operations/CornerTrim.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "arc/ArcGenerator.hpp"

namespace kelvane {

namespace {

// A track end this far from a leg's line still runs along it: the rounding
// of both its ends.
constexpr Extended kOnTheLegMils = 1;

std::string PointText(const BoardPoint& point) { return std::to_string(point.x) + ":" + std::to_string(point.y); }

std::string Mils(Extended value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 1).ptr;
  return std::string(text, end);
}

struct Leg {
  MilPoint towards;   // the leg's far end, as given
  BoardPoint target;  // where its track's corner end goes: the arc's end there
};

struct LegTrack {
  const BoardTrack* track = nullptr;
  TrackEnd atCorner = TrackEnd::First;
  Extended length = 0;
};

// Whether `other`, the end away from the corner, lies along the leg, and how
// far from the corner.
std::optional<Extended> AlongTheLeg(const BoardPoint& corner, const BoardPoint& other, const MilPoint& towards) {
  const Extended dx = static_cast<Extended>(other.x) - static_cast<Extended>(corner.x);
  const Extended dy = static_cast<Extended>(other.y) - static_cast<Extended>(corner.y);
  const Extended lx = towards.x - static_cast<Extended>(corner.x);
  const Extended ly = towards.y - static_cast<Extended>(corner.y);
  const Extended legLength = std::hypot(lx, ly);
  if (!(legLength > 0) || dx * lx + dy * ly <= 0) return std::nullopt;
  if (std::fabs(dx * ly - dy * lx) / legLength > kOnTheLegMils) return std::nullopt;
  return std::hypot(dx, dy);
}

// The tracks that end at each corner, by their index into the board's: one
// pass over the board for all of them.
class TracksAtCorners {
 public:
  TracksAtCorners(const Board& board, const std::vector<BoardPoint>& corners) : board_(board) {
    for (const BoardPoint& corner : corners) {
      ends_.try_emplace(Key(corner));
      low_ = {std::min(low_.x, corner.x), std::min(low_.y, corner.y)};
      high_ = {std::max(high_.x, corner.x), std::max(high_.y, corner.y)};
    }
    for (std::size_t i = 0; i < board.tracks.size(); ++i) {
      const BoardTrack& track = board.tracks[i];
      if (track.place.component >= 0) continue;
      for (const BoardPoint end : {BoardPoint{track.x1, track.y1}, BoardPoint{track.x2, track.y2}}) {
        // Most ends lie outside the corners' box, which is cheaper to ask than the map.
        if (end.x < low_.x || end.x > high_.x || end.y < low_.y || end.y > high_.y) continue;
        const auto found = ends_.find(Key(end));
        if (found != ends_.end() && (found->second.empty() || found->second.back() != i)) found->second.push_back(i);
      }
    }
  }

  std::vector<LegTrack> Along(const BoardPoint& corner, const Leg& leg, std::int32_t layer) const {
    std::vector<LegTrack> found;
    for (const std::size_t index : ends_.at(Key(corner))) {
      const BoardTrack& track = board_.tracks[index];
      if (track.layer != layer) continue;
      const BoardPoint first{track.x1, track.y1};
      const BoardPoint second{track.x2, track.y2};
      for (const auto& [atCorner, other, end] :
           {std::tuple{first, second, TrackEnd::First}, std::tuple{second, first, TrackEnd::Second}}) {
        if (atCorner != corner) continue;
        if (const std::optional<Extended> length = AlongTheLeg(corner, other, leg.towards)) {
          found.push_back({&track, end, *length});
          break;
        }
      }
    }
    return found;
  }

 private:
  static std::pair<std::int64_t, std::int64_t> Key(const BoardPoint& point) { return {point.x, point.y}; }

  const Board& board_;
  std::map<std::pair<std::int64_t, std::int64_t>, std::vector<std::size_t>> ends_;
  BoardPoint low_{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()};
  BoardPoint high_{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()};
};

void TrimOne(const BoardFile& opened, const TracksAtCorners& atCorners, const Corner& corner, const ArcParameters& arc,
             std::vector<TrackEndChange>& changes, CornerTrim& trim) {
  const BoardPoint cornerPoint = RoundedPoint(corner.corner);
  const CornerFit fit = FitCorner(corner);
  const BoardPoint start = RoundedPoint(PointOnCircle(arc, arc.startAngle));
  const BoardPoint end = RoundedPoint(PointOnCircle(arc, AngleOfStep(arc, StepOf(arc), arc.points)));
  for (const Leg& leg : {Leg{corner.from, start}, Leg{corner.to, end}}) {
    const std::vector<std::string> place{PointText(cornerPoint), PointText(RoundedPoint(leg.towards)),
                                         std::to_string(arc.layer)};
    const std::string where = "from the corner " + place[0] + " towards " + place[1] + " on layer " + place[2];
    const std::vector<LegTrack> tracks = atCorners.Along(cornerPoint, leg, arc.layer);
    if (tracks.empty()) {
      throw BoardError(BoardRefusal::NoTrackAlongLeg, opened.path, place,
                       "no free track runs " + where + "; nothing was changed");
    }
    if (tracks.size() > 1) {
      const std::string count = std::to_string(tracks.size());
      std::vector<std::string> values{count};
      values.insert(values.end(), place.begin(), place.end());
      throw BoardError(BoardRefusal::TracksAlongLeg, opened.path, values,
                       count + " free tracks run " + where + ", and only one can be trimmed; nothing was changed");
    }
    if (tracks.front().length < fit.tangentLength) {
      std::vector<std::string> values = place;
      values.push_back(Mils(tracks.front().length));
      values.push_back(Mils(fit.tangentLength));
      throw BoardError(BoardRefusal::LegTooShort, opened.path, values,
                       "the track " + where + " is " + values[3] + " mils long, shorter than the tangent length of " +
                           values[4] + " mils; nothing was changed");
    }
    const LegTrack& along = tracks.front();
    changes.push_back({along.track->place.lines(), along.atCorner, leg.target});
    trim.moves.push_back(
        {static_cast<std::size_t>(along.track - opened.board.tracks.data()), along.atCorner, leg.target});
  }
}

}  // namespace

CornerTrim TrimCorners(const BoardFile& opened, const std::vector<CornerShape>& corners) {
  std::vector<BoardPoint> points;
  for (const CornerShape& corner : corners) points.push_back(RoundedPoint(corner.corner.corner));
  const TracksAtCorners atCorners(opened.board, points);
  CornerTrim trim;
  std::vector<TrackEndChange> changes;
  for (const CornerShape& corner : corners) {
    TrimOne(opened, atCorners, corner.corner, ArcOfCorner(corner), changes, trim);
  }
  trim.edits = MoveTrackEnds(opened.bytes, std::move(changes));
  std::ranges::sort(trim.edits, {}, &TextEdit::offset);
  return trim;
}

}  // namespace kelvane

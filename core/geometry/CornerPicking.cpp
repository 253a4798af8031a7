#include "geometry/CornerPicking.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

namespace kelvane {

namespace {

using EndKey = std::tuple<std::int64_t, std::int64_t, std::int32_t>;  // x, y, layer

struct MeetingTracks {
  std::vector<BoardPoint> farEnds;
  std::vector<std::int32_t> widths;  // of the tracks whose far ends these are
  std::size_t count = 0;             // components' tracks too, which no corner may have
};

// The tracks' ends near the point, each with the far end of its track.
std::map<EndKey, MeetingTracks> EndsNear(const Board& board, MilPoint at, Extended tolerance) {
  std::map<EndKey, MeetingTracks> ends;
  const auto consider = [&](const BoardTrack& track, BoardPoint end, BoardPoint other) {
    if (std::hypot(at.x - static_cast<Extended>(end.x), at.y - static_cast<Extended>(end.y)) > tolerance) return;
    MeetingTracks& meeting = ends[{end.x, end.y, track.layer}];
    ++meeting.count;
    if (track.place.component < 0 && !(end == other)) {
      meeting.farEnds.push_back(other);
      meeting.widths.push_back(track.width);
    }
  };
  for (const BoardTrack& track : board.tracks) {
    consider(track, {track.x1, track.y1}, {track.x2, track.y2});
    consider(track, {track.x2, track.y2}, {track.x1, track.y1});
  }
  return ends;
}

}  // namespace

std::optional<CornerPick> PickCorner(const Board& board, MilPoint at, Extended tolerance) {
  std::optional<CornerPick> best;
  Extended bestDistance = std::numeric_limits<Extended>::infinity();
  for (const auto& [key, meeting] : EndsNear(board, at, tolerance)) {
    if (meeting.count != 2 || meeting.farEnds.size() != 2) continue;
    const auto [x, y, layer] = key;
    const Extended distance = std::hypot(at.x - static_cast<Extended>(x), at.y - static_cast<Extended>(y));
    if (distance >= bestDistance) continue;
    bestDistance = distance;
    const bool sameWidth = meeting.widths[0] == meeting.widths[1];
    best = CornerPick{{x, y}, meeting.farEnds[0], meeting.farEnds[1], layer,
                      sameWidth ? std::optional(meeting.widths[0]) : std::nullopt};
  }
  return best;
}

}  // namespace kelvane

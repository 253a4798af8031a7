#include "geometry/ChainPicking.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace kelvane {

namespace {

struct PointHash {
  std::size_t operator()(const BoardPoint& point) const {
    return std::hash<std::int64_t>{}(point.x * 0x9E3779B97F4A7C15LL ^ point.y);
  }
};

// The tracks of one layer that end at each point: free ones by index, and
// a component's as a mark, which stops a chain.
class EndsOfLayer {
 public:
  static constexpr std::size_t kComponentTrack = std::numeric_limits<std::size_t>::max();

  EndsOfLayer(const Board& board, std::int32_t layer) {
    for (std::size_t i = 0; i < board.tracks.size(); ++i) {
      const BoardTrack& track = board.tracks[i];
      if (track.layer != layer) continue;
      const std::size_t entry = track.place.component < 0 ? i : kComponentTrack;
      ends_[{track.x1, track.y1}].push_back(entry);
      ends_[{track.x2, track.y2}].push_back(entry);
    }
  }

  // The one other free track at the point, where exactly two meet.
  std::optional<std::size_t> Continuing(const BoardPoint& at, std::size_t from) const {
    const auto found = ends_.find(at);
    if (found == ends_.end() || found->second.size() != 2) return std::nullopt;
    const std::size_t other = found->second[0] == from ? found->second[1] : found->second[0];
    if (other == kComponentTrack || other == from) return std::nullopt;
    return other;
  }

 private:
  std::unordered_map<BoardPoint, std::vector<std::size_t>, PointHash> ends_;
};

BoardPoint FirstEnd(const BoardTrack& track) { return {track.x1, track.y1}; }
BoardPoint SecondEnd(const BoardTrack& track) { return {track.x2, track.y2}; }

// The tracks beyond `end` of the track `from`, nearest first; a chain that
// closes on itself stops where it began.
std::vector<std::size_t> WalkFrom(const Board& board, const EndsOfLayer& ends, std::size_t from, BoardPoint end) {
  std::vector<std::size_t> walked;
  std::size_t current = from;
  while (const std::optional<std::size_t> next = ends.Continuing(end, current)) {
    if (*next == from || std::ranges::find(walked, *next) != walked.end()) break;
    walked.push_back(*next);
    const BoardTrack& track = board.tracks[*next];
    end = FirstEnd(track) == end ? SecondEnd(track) : FirstEnd(track);
    current = *next;
  }
  return walked;
}

}  // namespace

Extended DistanceToTrack(const TrackSegment& track, MilPoint at) {
  const Extended ax = static_cast<Extended>(track.x1), ay = static_cast<Extended>(track.y1);
  const Extended dx = static_cast<Extended>(track.x2) - ax, dy = static_cast<Extended>(track.y2) - ay;
  const Extended squared = dx * dx + dy * dy;
  const Extended along = squared > 0 ? std::clamp(((at.x - ax) * dx + (at.y - ay) * dy) / squared, Extended{0}, Extended{1}) : 0;
  return std::hypot(at.x - (ax + along * dx), at.y - (ay + along * dy));
}

std::optional<PickedChain> PickChain(const Board& board, MilPoint at, Extended tolerance) {
  std::optional<std::size_t> nearest;
  Extended nearestDistance = tolerance;
  for (std::size_t i = 0; i < board.tracks.size(); ++i) {
    const BoardTrack& track = board.tracks[i];
    if (track.place.component >= 0) continue;
    const Extended distance = DistanceToTrack(track, at);
    if (distance <= nearestDistance && (!nearest || distance < nearestDistance)) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  if (!nearest) return std::nullopt;
  const BoardTrack& picked = board.tracks[*nearest];
  const EndsOfLayer ends(board, picked.layer);
  std::vector<std::size_t> before = WalkFrom(board, ends, *nearest, FirstEnd(picked));
  const std::vector<std::size_t> after = WalkFrom(board, ends, *nearest, SecondEnd(picked));
  PickedChain chain;
  chain.layer = picked.layer;
  chain.tracks.assign(before.rbegin(), before.rend());
  chain.picked = *nearest;
  chain.tracks.push_back(*nearest);
  for (const std::size_t track : after) {
    if (std::ranges::find(chain.tracks, track) == chain.tracks.end()) chain.tracks.push_back(track);
  }
  for (const std::size_t track : chain.tracks) chain.length += LengthOf(board.tracks[track]);
  return chain;
}

}  // namespace kelvane

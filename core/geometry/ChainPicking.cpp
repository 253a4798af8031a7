#include "geometry/ChainPicking.hpp"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

BoardPoint FirstEnd(const BoardTrack& track) { return {track.x1, track.y1}; }
BoardPoint SecondEnd(const BoardTrack& track) { return {track.x2, track.y2}; }

// A track of no length, as an arc's first one, is a point on the chain: it
// joins what meets there and adds nothing.
bool IsPoint(const BoardTrack& track) { return FirstEnd(track) == SecondEnd(track); }

// The one other free track of the layer that ends at `at`, where exactly two
// tracks with a length end there and none is a component's: one pass over
// the board a step, as a chain is a handful of tracks and an index of every
// end would cost more than its walk.
std::optional<std::size_t> Continuing(const Board& board, std::int32_t layer, const BoardPoint& at, std::size_t from) {
  std::optional<std::size_t> other;
  int ending = 0;
  for (std::size_t i = 0; i < board.tracks.size(); ++i) {
    const BoardTrack& track = board.tracks[i];
    if (track.layer != layer || (FirstEnd(track) != at && SecondEnd(track) != at)) continue;
    if (track.place.component >= 0) return std::nullopt;
    if (IsPoint(track)) continue;
    if (++ending > 2) return std::nullopt;
    if (i != from) other = i;
  }
  return ending == 2 ? other : std::nullopt;
}

// The tracks beyond `end` of the track `from`, nearest first; a chain that
// closes on itself stops where it began.
std::vector<std::size_t> WalkFrom(const Board& board, std::size_t from, BoardPoint end) {
  std::vector<std::size_t> walked;
  const std::int32_t layer = board.tracks[from].layer;
  std::size_t current = from;
  while (const std::optional<std::size_t> next = Continuing(board, layer, end, current)) {
    if (*next == from || std::ranges::find(walked, *next) != walked.end()) break;
    walked.push_back(*next);
    const BoardTrack& track = board.tracks[*next];
    end = FirstEnd(track) == end ? SecondEnd(track) : FirstEnd(track);
    current = *next;
  }
  return walked;
}

// Whether the track's box, grown by `tolerance`, holds the point: most of a
// board's tracks are passed over by this alone.
bool NearItsBox(const TrackSegment& track, MilPoint at, Extended tolerance) {
  const auto low = [](std::int64_t a, std::int64_t b) { return static_cast<Extended>(std::min(a, b)); };
  const auto high = [](std::int64_t a, std::int64_t b) { return static_cast<Extended>(std::max(a, b)); };
  return at.x >= low(track.x1, track.x2) - tolerance && at.x <= high(track.x1, track.x2) + tolerance &&
         at.y >= low(track.y1, track.y2) - tolerance && at.y <= high(track.y1, track.y2) + tolerance;
}

}  // namespace

Extended DistanceToTrack(const TrackSegment& track, MilPoint at) {
  const Extended ax = static_cast<Extended>(track.x1), ay = static_cast<Extended>(track.y1);
  const Extended dx = static_cast<Extended>(track.x2) - ax, dy = static_cast<Extended>(track.y2) - ay;
  const Extended squared = dx * dx + dy * dy;
  const Extended along =
      squared > 0 ? std::clamp(((at.x - ax) * dx + (at.y - ay) * dy) / squared, Extended{0}, Extended{1}) : 0;
  return std::hypot(at.x - (ax + along * dx), at.y - (ay + along * dy));
}

std::optional<PickedChain> PickChain(const Board& board, MilPoint at, Extended tolerance) {
  std::optional<std::size_t> nearest;
  Extended nearestDistance = tolerance;
  for (std::size_t i = 0; i < board.tracks.size(); ++i) {
    const BoardTrack& track = board.tracks[i];
    if (track.place.component >= 0 || IsPoint(track) || !NearItsBox(track, at, tolerance)) continue;
    const Extended distance = DistanceToTrack(track, at);
    if (distance <= nearestDistance && (!nearest || distance < nearestDistance)) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  if (!nearest) return std::nullopt;
  const BoardTrack& picked = board.tracks[*nearest];
  const std::vector<std::size_t> before = WalkFrom(board, *nearest, FirstEnd(picked));
  const std::vector<std::size_t> after = WalkFrom(board, *nearest, SecondEnd(picked));
  PickedChain chain;
  chain.layer = picked.layer;
  chain.tracks.assign(before.rbegin(), before.rend());
  chain.picked = *nearest;
  chain.middle = {(static_cast<Extended>(picked.x1) + static_cast<Extended>(picked.x2)) / 2,
                  (static_cast<Extended>(picked.y1) + static_cast<Extended>(picked.y2)) / 2};
  chain.tracks.push_back(*nearest);
  for (const std::size_t track : after) {
    if (std::ranges::find(chain.tracks, track) == chain.tracks.end()) chain.tracks.push_back(track);
  }
  for (const std::size_t track : chain.tracks) chain.length += LengthOf(board.tracks[track]);
  return chain;
}

}  // namespace kelvane

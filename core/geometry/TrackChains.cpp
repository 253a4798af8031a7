#include "geometry/TrackChains.hpp"

namespace kelvane {

TrackChains ChainTracks(std::span<const TrackSegment> tracks) {
  TrackChains result;
  result.points.reserve(tracks.size() + 1);
  for (const TrackSegment& track : tracks) {
    const BoardPoint from{track.x2, track.y2};
    const BoardPoint to{track.x1, track.y1};
    const bool continues = !result.chains.empty() && result.points.back() == from &&
                           result.chains.back().width == track.width && result.chains.back().layer == track.layer;
    if (!continues) {
      result.chains.push_back({result.points.size(), 1, track.width, track.layer});
      result.points.push_back(from);
    }
    result.points.push_back(to);
    ++result.chains.back().pointCount;
  }
  return result;
}

}  // namespace kelvane

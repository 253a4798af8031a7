#include "operations/MeanderTracks.hpp"

#include <algorithm>
#include <cmath>

#include "arc/ArcGenerator.hpp"
#include "operations/ArcByLength.hpp"

namespace kelvane {

namespace {

// The path's points, unrounded: its start, then each straight piece's end
// and each of a bend's points after its first, which is the end before it.
std::vector<MilPoint> PathPoints(const std::vector<PathPiece>& pieces) {
  std::vector<MilPoint> points;
  if (pieces.empty()) return points;
  points.push_back(pieces.front().from);
  for (const PathPiece& piece : pieces) {
    if (!piece.bend) {
      points.push_back(piece.to);
      continue;
    }
    bool first = true;
    GenerateChords(*piece.bend, [&](const MilPoint& next, const MilPoint&) {
      if (!first) points.push_back(next);
      first = false;
    });
  }
  return points;
}

}  // namespace

std::vector<TrackSegment> MeanderTracks(const std::vector<PathPiece>& pieces) {
  std::vector<TrackSegment> tracks;
  const auto bend = std::ranges::find_if(pieces, [](const PathPiece& piece) { return piece.bend.has_value(); });
  if (bend == pieces.end()) return tracks;
  const std::vector<MilPoint> points = PathPoints(pieces);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const TrackSegment track = MakeTrack(points[i], points[i - 1], *bend->bend);
    if (track.x1 != track.x2 || track.y1 != track.y2) tracks.push_back(track);
  }
  return tracks;
}

Extended WrittenMeanderLength(const std::vector<PathPiece>& pieces, const OutputOptions& output) {
  Extended length = 0;
  if (output.format == OutputFormat::Autotrax) {
    for (const TrackSegment& track : MeanderTracks(pieces)) length += LengthOf(track);
    return length;
  }
  for (const PathPiece& piece : pieces) {
    length += piece.bend ? WrittenArcLength(*piece.bend, output)
                         : std::hypot(piece.to.x - piece.from.x, piece.to.y - piece.from.y);
  }
  return length;
}

}  // namespace kelvane

#include "operations/MeanderTracks.hpp"

#include <algorithm>
#include <cmath>

#include "arc/ArcGenerator.hpp"
#include "operations/ArcByLength.hpp"

namespace kelvane {

std::vector<TrackSegment> MeanderTracks(const std::vector<PathPiece>& pieces, std::size_t first) {
  std::vector<TrackSegment> tracks;
  const auto add = [&tracks](const TrackSegment& track) {
    if (track.x1 != track.x2 || track.y1 != track.y2) tracks.push_back(track);
  };
  // The straight pieces take the bends' width and layer.
  const auto bend = std::ranges::find_if(pieces, [](const PathPiece& piece) { return piece.bend.has_value(); });
  if (bend == pieces.end()) return tracks;
  for (std::size_t i = first; i < pieces.size(); ++i) {
    const PathPiece& piece = pieces[i];
    if (piece.bend) {
      GenerateArc(*piece.bend, add);
      continue;
    }
    add(MakeTrack(piece.to, piece.from, *bend->bend));
  }
  return tracks;
}

Extended WrittenMeanderLength(const std::vector<PathPiece>& pieces, const OutputOptions& output) {
  if (output.format == OutputFormat::Autotrax) {
    Extended length = 0;
    for (const TrackSegment& track : MeanderTracks(pieces)) length += LengthOf(track);
    return length;
  }
  Extended length = 0;
  for (const PathPiece& piece : pieces) {
    length += piece.bend ? WrittenArcLength(*piece.bend, output)
                         : std::hypot(piece.to.x - piece.from.x, piece.to.y - piece.from.y);
  }
  return length;
}

}  // namespace kelvane

#include "operations/BoardAddLaying.hpp"

#include <stdexcept>

#include "operations/BoardShapes.hpp"
#include "operations/LaidWarnings.hpp"
#include "operations/MeanderTracks.hpp"

namespace kelvane {

namespace {

// The meander's first track is its board track, its second end moved to
// where the meander begins; the rest are added.
LaidAdd MeanderAdd(const MeanderShape& meander, const OutputOptions& output, const BoardFile& opened) {
  std::vector<TrackSegment> tracks = MeanderTracks(meander.pieces);
  const std::size_t index = *meander.track;
  const BoardPoint begins{tracks.front().x1, tracks.front().y1};
  LaidAdd laid{{TrackList{std::vector<TrackSegment>(tracks.begin() + 1, tracks.end())}, output}, {}, {}};
  laid.edits.edits = MoveTrackEnd(opened.bytes, opened.board.tracks[index].place.lines(), TrackEnd::Second, begins);
  laid.edits.moves.push_back({index, TrackEnd::Second, begins});
  return laid;
}

// A corner's or a bus's legs trimmed to their arcs.
LaidAdd TrimmedAdd(const Request& laid, const BoardFile& opened, const std::vector<CornerShape>& corners) {
  LaidAdd add{laid, TrimCorners(opened, corners), {}};
  if (auto none = LegsOfNoLengthWarning(opened.board, add.edits.moves)) add.warnings.push_back(*none);
  return add;
}

}  // namespace

bool ChangesBoardText(const ShapeRequest& shape) {
  const auto* corner = std::get_if<CornerShape>(&shape);
  return (corner != nullptr && corner->trim) || PickedOnBoard(shape);
}

LaidAdd LayAdd(const Request& request, const BoardFile& opened) {
  if (std::holds_alternative<ChainMeasure>(request.shape)) throw std::invalid_argument("a measure adds nothing");
  const Request laid{OnBoard(request.shape, request.output, opened.board, opened.path), request.output};
  if (const auto* corner = std::get_if<CornerShape>(&laid.shape); corner != nullptr && corner->trim) {
    return TrimmedAdd(laid, opened, {*corner});
  }
  if (const auto* bus = std::get_if<BusShape>(&laid.shape)) return TrimmedAdd(laid, opened, bus->corners);
  if (const auto* meander = std::get_if<MeanderShape>(&laid.shape)) {
    LaidAdd add = MeanderAdd(*meander, laid.output, opened);
    if (auto missed = MeanderLengthWarning(*meander)) add.warnings.push_back(*missed);
    return add;
  }
  return {laid, {}, {}};
}

}  // namespace kelvane

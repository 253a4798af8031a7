#pragma once

// A fence of vias beside a run of a board's tracks: laid along the run's
// offset paths (geometry/FenceLayout.hpp), each via rounded to whole mils as
// its record holds it, and those that would come within the clearance of the
// board's other copper left out and told.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "geometry/BoardIndex.hpp"
#include "geometry/FenceLayout.hpp"
#include "pcb/Point.hpp"
#include "pcb/Via.hpp"

namespace kelvane {

struct FenceValues {
  MilPoint along;  // on the copper of a track of the run
  Extended diameter = 0;
  Extended drill = 0;
  FenceSpacing spacing;
  Extended clearance = 0;  // edge to edge, from each via to other copper
  // Worker threads for the clearances; the fence is the same.
  unsigned threads = 1;
};

// A via left out, where it would have stood, and the copper it came too
// near: its kind, and its layer (a via's is kMultiLayer).
struct LeftOutVia {
  BoardPoint at;
  BoardItem::Kind near = BoardItem::Track;
  std::int32_t layer = 0;
};

struct FenceOnBoard {
  std::vector<Via> vias;  // each side's in turn, along the run
  std::vector<LeftOutVia> leftOut;
  std::size_t runTracks = 0;  // of some length, that the fence follows
  bool closed = false;
};

// Why a fence cannot be laid: no track under the point, or an offset that
// would put the vias within the clearance of the run itself.
class FenceRefused : public std::invalid_argument {
 public:
  enum class Cause { NoTrack, OffsetTooSmall };
  FenceRefused(Cause cause, const std::string& reason) : std::invalid_argument(reason), cause_(cause) {}
  Cause cause() const { return cause_; }

 private:
  Cause cause_;
};

// How far from its copper's edge a point picks a track.
inline constexpr Extended kAlongTolerance = 1;

// Through vias touch every copper layer: the tracks, arcs, fills and pads of
// them all and every via are checked, but for the run's own tracks. Throws
// FenceRefused.
FenceOnBoard LayFenceOnBoard(const Board& board, const BoardIndex& index, const FenceValues& values);

}  // namespace kelvane

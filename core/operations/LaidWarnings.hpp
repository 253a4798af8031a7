#pragma once

// What a shape picked on a board's tracks warns of once it is laid there:
// the length its chain reaches as written, and the tracks its trims leave
// of no length.

#include <optional>
#include <vector>

#include "arc/ArcWarnings.hpp"
#include "autotrax/editing/TrackEndEdit.hpp"
#include "autotrax/model/Board.hpp"
#include "operations/Request.hpp"

namespace kelvane {

// A laid meander whose chain, its tracks as written, misses the length asked
// by more than half a mil: the most rounding to whole mils may cost.
std::optional<ArcWarning> MeanderLengthWarning(const MeanderShape& meander);

// The tracks that the moves of their ends leave with both ends at one point,
// as a leg exactly as long as its arc's tangent length is.
std::optional<ArcWarning> LegsOfNoLengthWarning(const Board& board, const std::vector<TrackEndMove>& moves);

}  // namespace kelvane

#pragma once

// Copper that follows a board's own, made on the board as it is read: a
// fence of vias beside a run of its tracks, teardrops where its tracks end
// on pads and vias. Both front ends hand the request to the one add
// (AddShapeToBoard), which lays it on the board it reads under the lock;
// the window also lays it on the board it shows, for the preview.

#include <string>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "geometry/BoardIndex.hpp"
#include "operations/Request.hpp"
#include "operations/ShapeText.hpp"

namespace kelvane {

// Whether the shape follows a board's copper, and so is made on a board.
bool FollowsBoard(const ShapeRequest& shape);

// The shape laid on the board, its `onBoard` filled in; any other shape as
// it is. Throws RequestError where a fence cannot be laid: on Along where no
// track is at its point, on Offset where the vias would stand within the
// clearance of the run itself. Teardrops are made on up to `threads`
// worker threads, the same whatever their number.
ShapeRequest LaidOnBoard(const ShapeRequest& shape, const Board& board, const BoardIndex& index, unsigned threads = 1);

// Whether the shape was laid on a board and nothing was made there: every
// via left out, every junction skipped.
bool NothingLaid(const ShapeRequest& shape);

// What was made on the board and what was left out, and where, as the
// command line tells it: "12 vias beside 40 tracks", then "3 vias left out
// within the clearance of other copper: at 100:200 (a track on layer 1),
// ...". None for a shape not laid on a board.
std::vector<std::string> DescribeOnBoard(const MadeShape& made);

}  // namespace kelvane

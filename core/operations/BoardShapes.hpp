#pragma once

// The shapes picked on a board's tracks, laid on the board as it is: a
// bus's corners found and each given its radius, a meander fitted to its
// track and length; and a chain's length measured. Each is worked out anew
// on the board an add reads under its lock, so that it follows the tracks
// as they are then.

#include <string>

#include "autotrax/model/Board.hpp"
#include "geometry/ChainPicking.hpp"
#include "operations/Request.hpp"

namespace kelvane {

// A point picks the track whose centre line passes within this many mils.
inline constexpr Extended kTrackPickMils = 20;

// Whether the shape is picked on a board: a bus, a meander or a measure.
bool PickedOnBoard(const ShapeRequest& shape);

// The shape laid on the board, as `output` will write it; any other shape
// as it is. Throws BoardError, naming the board and the track refused.
ShapeRequest OnBoard(const ShapeRequest& shape, const OutputOptions& output, const Board& board,
                     const std::string& path);

// The chain of tracks through the point; throws BoardError where no track
// passes near it.
PickedChain MeasureChain(const Board& board, MilPoint along, const std::string& path);

// "1000:2000 to 1500:2000": a track as the messages name it.
std::string TrackText(const TrackSegment& track);

}  // namespace kelvane

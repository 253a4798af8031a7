#pragma once

// Reads a whole board in the Autotrax text form, every record kind, its
// components and nets, as far as Board holds them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "autotrax/model/LineNote.hpp"
#include "autotrax/reader/BoardLines.hpp"

namespace kelvane {

struct BoardReading {
  Board board;
  // Every line that keeps the text from being a whole board. A board with
  // any is refused for adding to.
  std::vector<LineNote> problems;
};

BoardReading ReadBoard(std::string_view text);

// How a large text is read: in parts on `threads` threads at once (0 for
// one to a processor), none smaller than `smallestPart` bytes, and from a
// file `window` bytes at a time on each. The reading is the same however it
// is split.
struct ReadingSplit {
  unsigned threads = 0;
  std::size_t smallestPart = std::size_t{1} << 18;
  std::size_t window = std::size_t{1} << 16;
};
BoardReading ReadBoardInParts(std::string_view text, const ReadingSplit& split);

// The same for a text of `size` bytes read through `readAt`, as from a file:
// its bytes are never all held at once.
BoardReading ReadBoardFrom(std::size_t size, const ReadTextAt& readAt, const ReadingSplit& split = {});

// Checks a board as ReadBoard does, with the same problems, in one pass
// that keeps none of its records: the reading's board has only the version,
// the closing line and the line end, all an add needs. Each free track is
// handed to `onFreeTrack`, where given, as it is read.
BoardReading CheckBoard(std::string_view text, const std::function<void(const TrackSegment&)>& onFreeTrack = {});

// A free track's key, such as a hash of its numbers, for a set of them.
using FreeTrackKey = std::uint64_t (*)(const TrackSegment&);

struct BoardCheck {
  BoardReading reading;                      // as CheckBoard's
  std::vector<std::uint64_t> freeTrackKeys;  // sorted
};

// The same check in parts at once, as ReadBoardInParts reads them, keeping
// each free track's key.
BoardCheck CheckBoardInParts(std::string_view text, const ReadingSplit& split, FreeTrackKey keyOf);

// "line 12: not a record" for the first problem, for a message.
std::string FirstProblem(const BoardReading& reading);

}  // namespace kelvane

#pragma once

// A board in the Autotrax text form ("PCB FILE 4", or Easytrax's "PCB FILE 5"),
// as far as drawing it and finding its parts need: every record with the
// lines it spans and the component it belongs to. Lengths are in mils, Y up.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "autotrax/model/PcbGrammar.hpp"
#include "pcb/Track.hpp"

namespace kelvane {

struct LineSpan {
  std::size_t first = 0;  // line numbers, counted from 1
  std::size_t last = 0;
  friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// The most lines a board may have: the reader refuses a longer one, whose
// records' lines would not fit their places. A board of as many lines would
// take gigabytes.
inline constexpr std::size_t kMostBoardLines = (std::size_t{1} << 30) - 1;

// Where a record stands: its lines, and the component it is part of (an index
// into Board::components), or none for a free record. In 8 bytes, as a board
// keeps one for each of millions of records: its first line in 30 bits and
// in 2 how many lines follow it, a record having at most a data line and a
// text line after its keyword's.
class RecordPlace {
 public:
  static constexpr std::size_t kMostLinesAfterFirst = 3;

  RecordPlace() = default;
  // A first line beyond kMostBoardLines is not kept, nor lines after it
  // beyond kMostLinesAfterFirst: no record of a board that reads has them.
  RecordPlace(LineSpan lines, int inComponent)
      : component(inComponent),
        lines_(static_cast<std::uint32_t>(lines.first & kMostBoardLines) |
               static_cast<std::uint32_t>(std::min(lines.last - lines.first, kMostLinesAfterFirst) << 30)) {}

  LineSpan lines() const {
    const std::size_t first = lines_ & kMostBoardLines;
    return {first, first + (lines_ >> 30)};
  }
  // The same lines with `before` more lines before them.
  void CountLinesOn(std::size_t before) {
    *this = RecordPlace({lines().first + before, lines().last + before}, component);
  }

  int component = -1;

  friend bool operator==(const RecordPlace&, const RecordPlace&) = default;

 private:
  std::uint32_t lines_ = 0;  // the first line, and above it the lines after the first
};
static_assert(sizeof(RecordPlace) == 8);

// A track as every part of the program has it, and where it stands.
struct BoardTrack : TrackSegment {  // FT, CT
  RecordPlace place;
  friend bool operator==(const BoardTrack&, const BoardTrack&) = default;
};
static_assert(sizeof(BoardTrack) == sizeof(TrackSegment) + sizeof(RecordPlace), "a track's place fills no padding");

// Autotrax arcs are made of quarter circles: bit 1 is the quarter from 0 to 90
// degrees anticlockwise from +X, bit 2 the next, then 4 and 8.
struct BoardArc {  // FA, CA
  std::int64_t x = 0, y = 0;
  std::int64_t radius = 0;
  std::int32_t quarters = 0;
  std::int64_t width = 0;
  std::int32_t layer = 0;
  RecordPlace place;
  friend bool operator==(const BoardArc&, const BoardArc&) = default;
};

struct BoardVia {  // FV, CV: through every copper layer
  std::int64_t x = 0, y = 0;
  std::int64_t diameter = 0;
  std::int64_t drill = 0;
  RecordPlace place;
  friend bool operator==(const BoardVia&, const BoardVia&) = default;
};

enum class PadShape { Round = 1, Rectangle = 2, Octagon = 3, RoundedRectangle = 4 };

struct BoardPad {  // FP, CP
  std::int64_t x = 0, y = 0;
  std::int64_t xSize = 0, ySize = 0;
  std::int64_t drill = 0;
  // Beside each other, where each would take 8 bytes before a 64-bit field.
  std::int32_t shape = 0;  // a PadShape, or another value drawn as round
  std::int32_t layer = 0;  // kMultiLayer for a pad through all layers
  std::string name;
  RecordPlace place;
  friend bool operator==(const BoardPad&, const BoardPad&) = default;
};

struct BoardFill {  // FF, CF: a filled rectangle
  std::int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int32_t layer = 0;
  RecordPlace place;
  friend bool operator==(const BoardFill&, const BoardFill&) = default;
};

struct BoardString {  // FS, CS
  std::int64_t x = 0, y = 0;
  std::int64_t height = 0;
  std::int32_t direction = 0;  // quarter turns anticlockwise
  std::int64_t width = 0;      // of the strokes
  std::int32_t layer = 0;
  std::string text;
  RecordPlace place;
  friend bool operator==(const BoardString&, const BoardString&) = default;
};

struct BoardComponent {  // COMP ... ENDCOMP
  std::string designator;
  std::string pattern;
  std::string comment;
  std::int64_t x = 0, y = 0;  // its reference point
  LineSpan lines;
  friend bool operator==(const BoardComponent&, const BoardComponent&) = default;
};

struct NetDefinition {  // NETDEF
  std::string name;
  std::vector<std::string> nodes;  // "U1-4": designator and pin
  LineSpan lines;
  friend bool operator==(const NetDefinition&, const NetDefinition&) = default;
};

struct Board {
  int version = 4;  // 4 for Autotrax, 5 for Easytrax
  std::vector<BoardTrack> tracks;
  std::vector<BoardArc> arcs;
  std::vector<BoardVia> vias;
  std::vector<BoardPad> pads;
  std::vector<BoardFill> fills;
  std::vector<BoardString> strings;
  std::vector<BoardComponent> components;
  std::vector<NetDefinition> nets;
  // The closing "ENDPCB": its line and the offset of its first byte.
  std::size_t closingLine = 0;
  std::size_t closingOffset = 0;
  // The line end just before the closing line, which new records take.
  std::string lineEnd = std::string(kPcbLineEnd);
  friend bool operator==(const Board&, const Board&) = default;
};

}  // namespace kelvane

#pragma once

// A board in the Autotrax text form ("PCB FILE 4", or Easytrax's "PCB FILE 5"),
// as far as drawing it and finding its parts need: every record with the
// lines it spans and the component it belongs to. Lengths are in mils, Y up.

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

// Where a record stands: its lines, and the component it is part of (an index
// into Board::components), or none for a free record.
struct RecordPlace {
  LineSpan lines;
  int component = -1;
  friend bool operator==(const RecordPlace&, const RecordPlace&) = default;
};

// A track as every part of the program has it, and where it stands.
struct BoardTrack : TrackSegment {  // FT, CT
  RecordPlace place;
  friend bool operator==(const BoardTrack&, const BoardTrack&) = default;
};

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
  std::int32_t shape = 0;  // a PadShape, or another value drawn as round
  std::int64_t drill = 0;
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

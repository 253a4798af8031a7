#pragma once

// The board reader's reading of one run of a board's text: from its start,
// or from a line within it up to the first free record at or after a given
// offset, so that a large board can be read in parts at once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "autotrax/reader/BoardLines.hpp"
#include "autotrax/reader/BoardReader.hpp"
#include "autotrax/reader/RecordBlocks.hpp"

namespace kelvane {

// What a reading keeps: the whole board, or nothing but its outline and its
// free tracks, each handed on or its key kept.
struct Keeping {
  bool records = true;
  const std::function<void(const TrackSegment&)>* onFreeTrack = nullptr;
  FreeTrackKey keyOf = nullptr;
};

// Where a reading starts in the text and where it stops: at the first
// record outside a component that starts at or after `stopAt`. A reading
// from the text's start reads its opening line too.
struct TextPart {
  std::size_t start = 0;
  std::size_t stopAt = std::string_view::npos;
};

// Where a reading stopped: the offset of the record it left, and that
// record's line, counted from the reading's first.
struct PartEnd {
  std::size_t offset = 0;
  std::size_t line = 0;
};

// The records a reading keeps, as it finds them.
struct BoardRecords {
  BoardRecords() = default;
  explicit BoardRecords(BlockPages from)
      : tracks(from), arcs(from), vias(from), pads(from), fills(from), strings(from) {}

  RecordBlocks<BoardTrack> tracks;
  RecordBlocks<BoardArc> arcs;
  RecordBlocks<BoardVia> vias;
  RecordBlocks<BoardPad> pads;
  RecordBlocks<BoardFill> fills;
  RecordBlocks<BoardString> strings;
};

struct PartReading {
  BoardReading reading;  // all but its records, line numbers from its first line
  BoardRecords records;
  RecordBlocks<std::uint64_t> freeTrackKeys;  // where the keeping asks for them
  std::optional<PartEnd> stopped;             // none when the text was read to its end
  std::size_t lines = 0;                      // walked: to the last it read, or before the record it left
};

PartReading ReadBoardPart(const BoardText& text, const Keeping& keeping, TextPart part = {});

// Whether a line may start a record outside any component. Only a guess,
// since a pad's name or a string's text may read so too.
bool MayStartFreeRecord(std::string_view trimmed);

}  // namespace kelvane

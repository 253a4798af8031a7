#pragma once

// Reads the PCB text this program writes, as it may stand after the user's
// edits: "PCB FILE 4", "FT" records each followed by its data line, "ENDPCB".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/ArcTypes.hpp"

namespace kelvane {

struct LineNote {
  std::size_t number = 0;  // counted from 1
  std::string reason;

  friend bool operator==(const LineNote&, const LineNote&) = default;
};

struct PcbReading {
  std::vector<TrackSegment> tracks;
  // Lines that could not be read, and so gave no track.
  std::vector<LineNote> unreadable;
  // Where the text is not one whole PCB text: a missing opening or closing
  // line, records after the closing line.
  std::vector<LineNote> incomplete;
  // Values that read but would not make a sound board: a layer no board has,
  // a last field other than 1.
  std::vector<LineNote> warnings;

  // Every line read, and the text whole, as a board takes it.
  bool Whole() const { return unreadable.empty() && incomplete.empty(); }
};

// Lines may end in LF or CR LF; blank lines and surrounding blanks are passed
// over. Nothing is refused: every track that reads is taken, and each line
// that is not what it should be is noted by its number.
PcbReading ReadPcbText(std::string_view text);

}  // namespace kelvane

#pragma once

// Reads the PCB text this program writes, as it may stand after the user's
// edits: "PCB FILE 4", "FT" records each followed by its data line, "ENDPCB".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/ArcTypes.hpp"

namespace kelvane {

struct UnreadableLine {
  std::size_t number = 0;  // counted from 1
  std::string reason;

  friend bool operator==(const UnreadableLine&, const UnreadableLine&) = default;
};

struct PcbReading {
  std::vector<TrackSegment> tracks;
  std::vector<UnreadableLine> unreadable;
};

// Lines may end in LF or CR LF; blank lines and surrounding blanks are passed
// over. A line that is none of the records above, and a data line that is not
// seven integers, is reported by its number instead of being guessed at.
PcbReading ReadPcbText(std::string_view text);

}  // namespace kelvane

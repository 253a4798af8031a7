#pragma once

#include <cstdint>
#include <string_view>

#include "arc/ArcTypes.hpp"
#include "files/ByteSink.hpp"

namespace kelvane {

enum class PcbTextParts {
  Whole,        // "PCB FILE 4", the records, "ENDPCB"
  RecordsOnly,  // the "FT" records alone, to go into a board
};

struct GenerationSummary {
  std::int64_t tracks = 0;
  // Tracks after the first whose two ends round to the same point.
  std::int64_t zeroLengthTracks = 0;

  // Counts the track of step `step`; step 0's track always has no length.
  void Count(std::int64_t step, const TrackSegment& track) {
    ++tracks;
    if (step > 0 && track.x1 == track.x2 && track.y1 == track.y2) ++zeroLengthTracks;
  }
};

// Generates the arc's PCB text, each line followed by lineBreak, and hands it
// to `emit` in chunks as it is made, so that memory stays flat whatever the
// number of points. On a floating-point error the lines made before it are
// handed over, then the error is rethrown; there is no closing line then.
GenerationSummary GeneratePcbText(const ArcParameters& arc, std::string_view lineBreak, const ByteSink& emit,
                                  PcbTextParts parts = PcbTextParts::Whole);

}  // namespace kelvane

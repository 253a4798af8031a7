#pragma once

// The PCB text: "PCB FILE 4", an "FT" line and a data line per track, "ENDPCB".

#include <limits>
#include <string>
#include <string_view>

#include "core/ArcTypes.hpp"

namespace kelvane {

inline constexpr std::string_view kPcbOpeningLine = "PCB FILE 4";
inline constexpr std::string_view kPcbTrackRecordLine = "FT";
inline constexpr std::string_view kPcbClosingLine = "ENDPCB";

// The most characters an integer of type T takes in decimal: digits10 leaves
// out the highest digit, which only some values have, and the sign.
template <typename T>
inline constexpr std::size_t kMaxDecimalLength = std::numeric_limits<T>::digits10 + 2;

// The longest data line: four 64-bit and two 32-bit numbers, the spaces and
// the final "1".
inline constexpr std::size_t kMaxTrackDataLength =
    4 * kMaxDecimalLength<std::int64_t> + 2 * kMaxDecimalLength<std::int32_t> + 6 + 1;

// Writes the data line of a track ("%d %d %d %d %d %d 1") into `buffer`, which
// holds at least kMaxTrackDataLength characters; returns the end.
char* FormatTrackData(const TrackSegment& track, char* buffer);

std::string TrackDataLine(const TrackSegment& track);

// Appends the lines of the PCB text to a string, each followed by lineBreak.
class PcbTextWriter {
 public:
  PcbTextWriter(std::string& out, std::string_view lineBreak) : out_(out), lineBreak_(lineBreak) {}

  void Begin() { AppendLine(kPcbOpeningLine); }
  void Track(const TrackSegment& track);
  void End() { AppendLine(kPcbClosingLine); }

 private:
  void AppendLine(std::string_view line);

  std::string& out_;
  std::string_view lineBreak_;
};

}  // namespace kelvane

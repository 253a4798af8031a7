#pragma once

// The PCB text: "PCB FILE 4", an "FT" line and a data line per track, "ENDPCB".

#include <limits>
#include <string>
#include <string_view>

#include "arc/ArcTypes.hpp"
#include "autotrax/model/PcbGrammar.hpp"

namespace kelvane {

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

// The longest line break a text has: CR LF.
inline constexpr std::size_t kMaxLineBreakLength = 2;

// Appends the lines of the PCB text to a string, each followed by lineBreak:
// CR LF, LF or CR.
class PcbTextWriter {
 public:
  PcbTextWriter(std::string& out, std::string_view lineBreak);

  void Begin() { AppendLine(kPcbOpeningLine); }
  void Track(const TrackSegment& track);
  void End() { AppendLine(kPcbClosingLine); }

 private:
  // Two numbers as a data line has them, "a b ", with the values they stand
  // for. The chords of an arc run end to end, so a track's second point is
  // the one before's first, and its width and layer are those of the rest:
  // copying their digits saves two thirds of the formatting.
  struct KeptDigits {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::size_t length = 0;  // 0: none kept yet
    char text[2 * kMaxDecimalLength<std::int64_t> + 2 + 1 + kMaxLineBreakLength];

    bool Hold(std::int64_t first, std::int64_t second) const { return length > 0 && a == first && b == second; }
    void Keep(std::int64_t first, std::int64_t second, const char* begin, const char* end);
  };

  void AppendLine(std::string_view line);
  char* AppendPoint(char* at, std::int64_t x, std::int64_t y) const;
  char* AppendWidthAndLayer(char* at, std::int32_t width, std::int32_t layer);

  std::string& out_;
  std::string_view lineBreak_;
  KeptDigits lastPoint_;
  KeptDigits widthAndLayer_;  // with the final "1" and the line break
};

}  // namespace kelvane

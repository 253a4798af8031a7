#include "core/PcbText.hpp"

#include <charconv>

namespace kelvane {

namespace {

// to_chars writes plain decimal, "-" for negatives, no locale.
template <typename Integer>
char* AppendNumber(char* at, Integer value) {
  at = std::to_chars(at, at + kMaxDecimalLength<Integer>, value).ptr;
  *at++ = ' ';
  return at;
}

}  // namespace

char* FormatTrackData(const TrackSegment& track, char* buffer) {
  char* at = buffer;
  at = AppendNumber(at, track.x1);
  at = AppendNumber(at, track.y1);
  at = AppendNumber(at, track.x2);
  at = AppendNumber(at, track.y2);
  at = AppendNumber(at, track.width);
  at = AppendNumber(at, track.layer);
  *at++ = '1';
  return at;
}

std::string TrackDataLine(const TrackSegment& track) {
  char buffer[kMaxTrackDataLength];
  return std::string(buffer, FormatTrackData(track, buffer));
}

void PcbTextWriter::Track(const TrackSegment& track) {
  AppendLine(kPcbTrackRecordLine);
  char buffer[kMaxTrackDataLength];
  AppendLine(std::string_view(buffer, FormatTrackData(track, buffer)));
}

void PcbTextWriter::AppendLine(std::string_view line) {
  out_.append(line);
  out_.append(lineBreak_);
}

}  // namespace kelvane

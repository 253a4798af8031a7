#include "autotrax/writer/PcbText.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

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

PcbTextWriter::PcbTextWriter(std::string& out, std::string_view lineBreak) : out_(out), lineBreak_(lineBreak) {
  if (lineBreak.size() > kMaxLineBreakLength) throw std::invalid_argument("a line break is CR LF, LF or CR");
}

void PcbTextWriter::KeptDigits::Keep(std::int64_t first, std::int64_t second, const char* begin, const char* end) {
  a = first;
  b = second;
  length = static_cast<std::size_t>(std::copy(begin, end, text) - text);
}

// "x y ", copied when it is the last track's new point.
char* PcbTextWriter::AppendPoint(char* at, std::int64_t x, std::int64_t y) const {
  if (lastPoint_.Hold(x, y)) return std::copy_n(lastPoint_.text, lastPoint_.length, at);
  return AppendNumber(AppendNumber(at, x), y);
}

char* PcbTextWriter::AppendWidthAndLayer(char* at, std::int32_t width, std::int32_t layer) {
  if (!widthAndLayer_.Hold(width, layer)) {
    char text[sizeof widthAndLayer_.text];
    char* end = AppendNumber(AppendNumber(text, width), layer);
    *end++ = '1';
    end = std::copy(lineBreak_.begin(), lineBreak_.end(), end);
    widthAndLayer_.Keep(width, layer, text, end);
  }
  return std::copy_n(widthAndLayer_.text, widthAndLayer_.length, at);
}

// Both lines of the record go in with one append, which costs less than an
// append per line and per line break.
void PcbTextWriter::Track(const TrackSegment& track) {
  char buffer[kPcbTrackRecordLine.size() + kMaxTrackDataLength + 2 * kMaxLineBreakLength];
  char* at = std::copy(kPcbTrackRecordLine.begin(), kPcbTrackRecordLine.end(), buffer);
  at = std::copy(lineBreak_.begin(), lineBreak_.end(), at);
  char* const newPoint = at;
  at = AppendPoint(at, track.x1, track.y1);
  char* const previousPoint = at;
  at = AppendPoint(at, track.x2, track.y2);
  at = AppendWidthAndLayer(at, track.width, track.layer);
  lastPoint_.Keep(track.x1, track.y1, newPoint, previousPoint);
  out_.append(buffer, at);
}

void PcbTextWriter::AppendLine(std::string_view line) {
  out_.append(line);
  out_.append(lineBreak_);
}

}  // namespace kelvane

#include "core/PcbReader.hpp"

#include <charconv>
#include <optional>

#include "core/PcbText.hpp"

namespace kelvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
}

std::string_view Trimmed(std::string_view line) {
  SkipBlanks(line);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

// Reads one integer and the blanks after it.
template <typename Integer>
bool ReadField(std::string_view& rest, Integer& value) {
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error != std::errc() || (end != rest.data() + rest.size() && !IsBlank(*end))) return false;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  SkipBlanks(rest);
  return true;
}

// "X1 Y1 X2 Y2 width layer 1": the last field is read but not kept.
std::optional<TrackSegment> ReadTrackData(std::string_view line) {
  TrackSegment track;
  std::int32_t last = 0;
  const bool read = ReadField(line, track.x1) && ReadField(line, track.y1) && ReadField(line, track.x2) &&
                    ReadField(line, track.y2) && ReadField(line, track.width) && ReadField(line, track.layer) &&
                    ReadField(line, last);
  if (!read || !line.empty()) return std::nullopt;
  return track;
}

class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text), done_(text.empty()) {}

  // The next line and its number; false at the end of the text.
  bool Next(std::string_view& line, std::size_t& number) {
    if (done_) return false;
    const std::size_t end = rest_.find('\n');
    line = Trimmed(rest_.substr(0, end));
    number = ++count_;
    if (end == std::string_view::npos) {
      done_ = true;
    } else {
      rest_.remove_prefix(end + 1);
      done_ = rest_.empty();  // a final line break starts no further line
    }
    return true;
  }

 private:
  std::string_view rest_;
  bool done_;
  std::size_t count_ = 0;
};

}  // namespace

PcbReading ReadPcbText(std::string_view text) {
  PcbReading reading;
  LineReader lines(text);
  std::string_view line;
  std::size_t number = 0;
  bool dataExpected = false;
  while (lines.Next(line, number)) {
    if (dataExpected) {
      dataExpected = false;
      if (const std::optional<TrackSegment> track = ReadTrackData(line)) {
        reading.tracks.push_back(*track);
      } else {
        reading.unreadable.push_back({number, "not the seven numbers of a track"});
      }
    } else if (line == kPcbTrackRecordLine) {
      dataExpected = true;
    } else if (!line.empty() && line != kPcbOpeningLine && line != kPcbClosingLine) {
      reading.unreadable.push_back({number, "not a record of this program"});
    }
  }
  if (dataExpected) reading.unreadable.push_back({number, "a track record without its data line"});
  return reading;
}

}  // namespace kelvane

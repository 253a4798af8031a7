#include "core/PcbReader.hpp"

#include <charconv>
#include <optional>

#include "core/Layers.hpp"
#include "core/PcbText.hpp"
#include "core/TextLines.hpp"

namespace kelvane {

namespace {

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
}

// Reads one integer and the blanks after it; the integer must end at a blank
// or at the end of the line.
template <typename Integer>
bool ReadField(std::string_view& rest, Integer& value) {
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error != std::errc() || (end != rest.data() + rest.size() && !IsBlank(*end))) return false;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  SkipBlanks(rest);
  return true;
}

struct TrackData {
  TrackSegment track;
  std::int32_t last = 0;
};

// "X1 Y1 X2 Y2 width layer 1".
std::optional<TrackData> ReadTrackData(std::string_view line) {
  TrackData data;
  TrackSegment& t = data.track;
  const bool read = ReadField(line, t.x1) && ReadField(line, t.y1) && ReadField(line, t.x2) && ReadField(line, t.y2) &&
                    ReadField(line, t.width) && ReadField(line, t.layer) && ReadField(line, data.last);
  if (!read || !line.empty()) return std::nullopt;
  return data;
}

class Reader {
 public:
  void Line(std::string_view line, std::size_t number);
  PcbReading Finish(std::size_t lastNumber);

 private:
  enum class Place { BeforeOpening, Body, AfterClosing };

  void Record(std::string_view line, std::size_t number);
  void Data(std::string_view line, std::size_t number);
  void Unreadable(std::string_view line, std::size_t number, const char* reason);
  void Warn(std::size_t number, std::string reason) { reading_.warnings.push_back({number, std::move(reason)}); }
  void Incomplete(std::size_t number, std::string reason) { reading_.incomplete.push_back({number, std::move(reason)}); }

  PcbReading reading_;
  Place place_ = Place::BeforeOpening;
  bool dataExpected_ = false;
  bool toldAfterClosing_ = false;
};

void Reader::Line(std::string_view line, std::size_t number) {
  if (line.empty()) return;
  if (place_ == Place::BeforeOpening) {
    place_ = Place::Body;
    if (line == kPcbOpeningLine) return;
    Incomplete(number, "no opening line \"PCB FILE 4\" before it");
  }
  if (dataExpected_) {
    dataExpected_ = false;
    Data(line, number);
  } else {
    Record(line, number);
  }
}

void Reader::Record(std::string_view line, std::size_t number) {
  if (place_ == Place::AfterClosing && line != kPcbClosingLine) {
    // Said once, at the first such record: the board program stops reading here.
    if (!toldAfterClosing_) Incomplete(number, "after the closing line \"ENDPCB\"");
    toldAfterClosing_ = true;
  }
  if (line == kPcbTrackRecordLine) {
    dataExpected_ = true;
  } else if (line == kPcbClosingLine) {
    place_ = Place::AfterClosing;
  } else {
    Unreadable(line, number, line == kPcbOpeningLine ? "a second opening line" : "not a record of this program");
  }
}

void Reader::Data(std::string_view line, std::size_t number) {
  const std::optional<TrackData> data = ReadTrackData(line);
  if (!data) {
    Unreadable(line, number, "not the seven numbers of a track");
    return;
  }
  const std::int32_t layer = data->track.layer;
  if (layer < kLowestBoardLayer || layer > kHighestBoardLayer) {
    Warn(number, "layer " + std::to_string(layer) + " is no board layer (1 to 13)");
  }
  if (data->last != 1) Warn(number, "last field " + std::to_string(data->last) + ", not 1");
  reading_.tracks.push_back(data->track);
}

// A line that holds a CR inside it is a file whose lines end in CR alone.
void Reader::Unreadable(std::string_view line, std::size_t number, const char* reason) {
  const bool crOnly = line.find('\r') != std::string_view::npos;
  reading_.unreadable.push_back({number, crOnly ? "lines end in CR only" : reason});
}

PcbReading Reader::Finish(std::size_t lastNumber) {
  if (dataExpected_) reading_.unreadable.push_back({lastNumber, "a track record without its data line"});
  // A text of blank lines holds nothing, so nothing is missing from it.
  if (place_ == Place::Body) Incomplete(lastNumber, "no closing line \"ENDPCB\" after it");
  return std::move(reading_);
}

}  // namespace

PcbReading ReadPcbText(std::string_view text) {
  Reader reader;
  TextLines lines(text);
  std::string_view line;
  std::size_t number = 0;
  while (lines.Next(line, number)) reader.Line(Trimmed(line), number);
  return reader.Finish(number);
}

}  // namespace kelvane

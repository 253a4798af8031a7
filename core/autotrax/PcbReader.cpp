#include "autotrax/PcbReader.hpp"

#include <charconv>
#include <optional>

#include "pcb/Layers.hpp"
#include "autotrax/PcbText.hpp"
#include "autotrax/TextLines.hpp"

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

// "X1 Y1 X2 Y2 width layer 1".
bool ReadTrackData(std::string_view line, PcbLine& data) {
  TrackSegment& t = data.track;
  const bool read = ReadField(line, t.x1) && ReadField(line, t.y1) && ReadField(line, t.x2) && ReadField(line, t.y2) &&
                    ReadField(line, t.width) && ReadField(line, t.layer) && ReadField(line, data.last);
  return read && line.empty();
}

}  // namespace

PcbLine ReadPcbLine(std::string_view raw) {
  const std::string_view line = Trimmed(raw);
  PcbLine read;
  read.crInside = line.find('\r') != std::string_view::npos;
  if (line.empty()) read.kind = PcbLine::Kind::Blank;
  else if (line == kPcbOpeningLine) read.kind = PcbLine::Kind::Opening;
  else if (line == kPcbClosingLine) read.kind = PcbLine::Kind::Closing;
  else if (line == kPcbTrackRecordLine) read.kind = PcbLine::Kind::TrackRecord;
  else if (ReadTrackData(line, read)) read.kind = PcbLine::Kind::TrackData;
  else read = {PcbLine::Kind::Other, read.crInside, 1, {}};
  return read;
}

void PcbLinesReader::Add(const PcbLine& line) {
  ++number_;
  if (line.kind == PcbLine::Kind::Blank) return;
  if (place_ == Place::BeforeOpening) {
    place_ = Place::Body;
    if (line.kind == PcbLine::Kind::Opening) return;
    Incomplete(number_, "no opening line \"PCB FILE 4\" before it");
  }
  if (dataExpected_) {
    dataExpected_ = false;
    Data(line);
  } else {
    Record(line);
  }
}

void PcbLinesReader::Record(const PcbLine& line) {
  if (place_ == Place::AfterClosing && line.kind != PcbLine::Kind::Closing) {
    // Said once, at the first such record: the board program stops reading here.
    if (!toldAfterClosing_) Incomplete(number_, "after the closing line \"ENDPCB\"");
    toldAfterClosing_ = true;
  }
  if (line.kind == PcbLine::Kind::TrackRecord) {
    dataExpected_ = true;
  } else if (line.kind == PcbLine::Kind::Closing) {
    place_ = Place::AfterClosing;
  } else {
    Unreadable(line, line.kind == PcbLine::Kind::Opening ? "a second opening line" : "not a record of this program");
  }
}

void PcbLinesReader::Data(const PcbLine& line) {
  if (line.kind != PcbLine::Kind::TrackData) {
    Unreadable(line, "not the seven numbers of a track");
    return;
  }
  const std::int32_t layer = line.track.layer;
  if (!IsBoardLayer(layer)) {
    Warn("layer " + std::to_string(layer) + " is no board layer (" + std::to_string(kLowestBoardLayer) + " to " +
         std::to_string(kHighestBoardLayer) + ")");
  }
  if (line.last != 1) Warn("last field " + std::to_string(line.last) + ", not 1");
  reading_.tracks.push_back(line.track);
}

void PcbLinesReader::Unreadable(const PcbLine& line, const char* reason) {
  reading_.unreadable.push_back({number_, line.crInside ? "lines end in CR only" : reason});
}

PcbReading PcbLinesReader::Finish() {
  if (dataExpected_) reading_.unreadable.push_back({number_, "a track record without its data line"});
  // A text of blank lines holds nothing, so nothing is missing from it.
  if (place_ == Place::Body) Incomplete(number_, "no closing line \"ENDPCB\" after it");
  return std::move(reading_);
}

PcbReading ReadPcbText(std::string_view text) {
  PcbLinesReader reader;
  TextLines lines(text);
  std::string_view line;
  std::size_t number = 0;
  while (lines.Next(line, number)) reader.Add(ReadPcbLine(line));
  return reader.Finish();
}

}  // namespace kelvane

#include "autotrax/reader/TrackTextReader.hpp"

#include <limits>
#include <optional>

#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/model/TextLines.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

std::optional<std::int32_t> Int32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return {};
  return static_cast<std::int32_t>(value);
}

// A via's four numbers, or a pad's eight with its shape and layer each a
// 32-bit number, as the shapes write them.
TrackTextLine::Kind ReadViaOrPadData(const DataNumbers& n, TrackTextLine& data) {
  const bool pad = n.size() == kPadNumbers;
  const std::optional<std::int32_t> shape = pad ? Int32(n[4]) : std::optional<std::int32_t>(0);
  const std::optional<std::int32_t> layer = pad ? Int32(n[7]) : std::optional<std::int32_t>(0);
  if (n.Saturated() || !shape || !layer) return TrackTextLine::Kind::OutOfRange;
  data.track = {n[0], n[1], n[2], n[3], *shape, *layer};
  data.drill = pad ? n[5] : n[3];
  return pad ? TrackTextLine::Kind::PadData : TrackTextLine::Kind::ViaData;
}

// The track's numbers and the last field, the width, the layer and the last
// field each a 32-bit number. The last field may be left out, as other
// programs do, for the 1 this program writes; an 8th field that some write
// is not read, since the tracks are written again with seven and it would be
// lost. So would a number beyond its field, which is neither wrapped nor
// saturated but refused: OutOfRange.
TrackTextLine::Kind ReadData(std::string_view line, TrackTextLine& data) {
  const std::optional<DataNumbers> n = ReadDataNumbers(line);
  if (!n) return TrackTextLine::Kind::Other;
  if (n->size() == kViaNumbers || n->size() == kPadNumbers) return ReadViaOrPadData(*n, data);
  if (n->size() < kTrackNumbers || n->size() > kTrackNumbers + 1) return TrackTextLine::Kind::Other;
  const std::optional<std::int32_t> width = Int32((*n)[4]);
  const std::optional<std::int32_t> layer = Int32((*n)[5]);
  const std::optional<std::int32_t> last = n->size() > kTrackNumbers ? Int32((*n)[6]) : std::optional<std::int32_t>(1);
  if (n->Saturated() || !width || !layer || !last) return TrackTextLine::Kind::OutOfRange;
  data.track = {(*n)[0], (*n)[1], (*n)[2], (*n)[3], *width, *layer};
  data.last = *last;
  return TrackTextLine::Kind::TrackData;
}

}  // namespace

TrackTextLine ReadTrackTextLine(std::string_view raw) {
  const std::string_view line = Trimmed(raw);
  TrackTextLine read;
  read.crInside = HasCrInside(line);
  if (line.empty()) read.kind = TrackTextLine::Kind::Blank;
  else if (line == kPcbOpeningLine) read.kind = TrackTextLine::Kind::Opening;
  else if (line == kPcbClosingLine) read.kind = TrackTextLine::Kind::Closing;
  else if (line == kPcbTrackRecordLine) read.kind = TrackTextLine::Kind::TrackRecord;
  else if (line == kPcbViaRecordLine) read.kind = TrackTextLine::Kind::ViaRecord;
  else if (line == kPcbPadRecordLine) read.kind = TrackTextLine::Kind::PadRecord;
  else read.kind = ReadData(line, read);
  return read;
}

void TrackTextReader::Add(const TrackTextLine& line) {
  ++number_;
  // A pad's name is whatever its line holds, nothing included.
  if (expected_ == Expected::PadName) {
    expected_ = Expected::Record;
    return;
  }
  if (line.kind == TrackTextLine::Kind::Blank) return;
  if (place_ == Place::BeforeOpening) {
    place_ = Place::Body;
    if (line.kind == TrackTextLine::Kind::Opening) return;
    Incomplete(number_, NoOpeningLine() + " before it");
  }
  const Expected expected = expected_;
  expected_ = Expected::Record;
  switch (expected) {
    case Expected::Record:
    case Expected::PadName:
      Record(line);
      break;
    case Expected::TrackData:
      Data(line);
      break;
    case Expected::ViaData:
      ViaData(line);
      break;
    case Expected::PadData:
      PadData(line);
      break;
  }
}

void TrackTextReader::Record(const TrackTextLine& line) {
  if (place_ == Place::AfterClosing && line.kind != TrackTextLine::Kind::Closing) {
    // Said once, at the first such record: the board program stops reading here.
    if (!toldAfterClosing_) Incomplete(number_, AfterClosingLine());
    toldAfterClosing_ = true;
  }
  if (line.kind == TrackTextLine::Kind::TrackRecord) {
    expected_ = Expected::TrackData;
  } else if (line.kind == TrackTextLine::Kind::ViaRecord) {
    expected_ = Expected::ViaData;
  } else if (line.kind == TrackTextLine::Kind::PadRecord) {
    expected_ = Expected::PadData;
  } else if (line.kind == TrackTextLine::Kind::Closing) {
    place_ = Place::AfterClosing;
  } else {
    const bool opening = line.kind == TrackTextLine::Kind::Opening;
    Unreadable(line, opening ? "a second opening line" : "not a record of this program");
  }
}

void TrackTextReader::Data(const TrackTextLine& line) {
  if (line.kind != TrackTextLine::Kind::TrackData) {
    const bool outOfRange = line.kind == TrackTextLine::Kind::OutOfRange;
    Unreadable(line, outOfRange ? "a number beyond the range of its field" : "not the 6 or 7 numbers of a track");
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

void TrackTextReader::ViaData(const TrackTextLine& line) {
  if (line.kind != TrackTextLine::Kind::ViaData) {
    Unreadable(line, line.kind == TrackTextLine::Kind::OutOfRange ? "a number beyond the range of its field"
                                                                  : "not the 4 numbers of a via");
    return;
  }
  const TrackSegment& n = line.track;
  reading_.vias.push_back({n.x1, n.y1, n.x2, line.drill, {}});
}

// The name line follows even when the data does not read, as it stands there.
void TrackTextReader::PadData(const TrackTextLine& line) {
  expected_ = Expected::PadName;
  if (line.kind != TrackTextLine::Kind::PadData) {
    Unreadable(line, line.kind == TrackTextLine::Kind::OutOfRange ? "a number beyond the range of its field"
                                                                  : "not the 8 numbers of a pad");
    return;
  }
  const TrackSegment& n = line.track;
  reading_.pads.push_back({.x = n.x1,
                           .y = n.y1,
                           .xSize = n.x2,
                           .ySize = n.y2,
                           .drill = line.drill,
                           .shape = n.width,
                           .layer = n.layer,
                           .name = {},
                           .place = {}});
}

void TrackTextReader::Unreadable(const TrackTextLine& line, const char* reason) {
  reading_.unreadable.push_back({number_, std::string(UnreadableReason(line.crInside, reason))});
}

TrackTextReading TrackTextReader::Finish() {
  if (expected_ == Expected::TrackData)
    reading_.unreadable.push_back({number_, "a track record without its data line"});
  if (expected_ == Expected::ViaData) reading_.unreadable.push_back({number_, "a via record without its data line"});
  if (expected_ == Expected::PadData) reading_.unreadable.push_back({number_, "a pad record without its data line"});
  if (expected_ == Expected::PadName) reading_.unreadable.push_back({number_, "a pad record without its name line"});
  // A text of blank lines holds nothing, so nothing is missing from it.
  if (place_ == Place::Body) Incomplete(number_, NoClosingLine() + " after it");
  return std::move(reading_);
}

TrackTextReading ReadTrackText(std::string_view text) {
  TrackTextReader reader;
  TextLines lines(text);
  std::string_view line;
  std::size_t number = 0;
  while (lines.Next(line, number)) reader.Add(ReadTrackTextLine(line));
  return reader.Finish();
}

}  // namespace kelvane

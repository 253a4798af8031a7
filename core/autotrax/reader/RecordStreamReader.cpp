#include "autotrax/reader/RecordStreamReader.hpp"

#include <climits>

#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/model/TextLines.hpp"

namespace kelvane {

namespace {

std::int32_t Narrowed(std::int64_t value) {
  return static_cast<std::int32_t>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

}  // namespace

void RecordStreamReader::Add(std::string_view text) {
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    if (partial_.empty()) {
      Line(text.substr(0, end));
    } else {
      partial_.append(text.substr(0, end));
      Line(partial_);
      partial_.clear();
    }
    text.remove_prefix(end + 1);
  }
  partial_.append(text);
}

RecordCount RecordStreamReader::Finish() {
  if (!partial_.empty()) Line(partial_);
  partial_.clear();
  if (reading_.keep != nullptr) reading_.keep->lines = line_;
  return count_;
}

// Blank lines are passed over, as the track text's reader does, but for a
// pad's name, which is whatever its line holds.
void RecordStreamReader::Line(std::string_view line) {
  ++line_;
  if (expected_ == Expected::PadName) {
    if (padKept_) {
      BoardPad& pad = reading_.keep->pads.back();
      pad.name = std::string(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
      pad.place = RecordPlace({pad.place.lines().first, line_}, pad.place.component);
    }
    expected_ = Expected::Record;
    padKept_ = false;
    return;
  }
  const std::string_view trimmed = Trimmed(line);
  if (trimmed.empty()) return;
  if (expected_ != Expected::Record) {
    Data(trimmed);
    return;
  }
  recordLine_ = line_;
  if (trimmed == kPcbTrackRecordLine) {
    ++count_.tracks;
    expected_ = Expected::TrackData;
  } else if (trimmed == kPcbViaRecordLine) {
    ++count_.vias;
    expected_ = Expected::ViaData;
  } else if (trimmed == kPcbPadRecordLine) {
    ++count_.pads;
    expected_ = Expected::PadData;
  }
}

// The data line of the record begun on recordLine_, read only where its
// records are asked for.
void RecordStreamReader::Data(std::string_view trimmed) {
  const Expected kind = expected_;
  expected_ = kind == Expected::PadData ? Expected::PadName : Expected::Record;
  const bool tracks = reading_.onTrack || reading_.keep != nullptr;
  if (!(kind == Expected::TrackData ? tracks : reading_.keep != nullptr)) return;
  const std::optional<DataNumbers> n = ReadDataNumbers(trimmed);
  const RecordPlace place{{recordLine_, line_}, -1};
  if (kind == Expected::TrackData && n && n->size() >= kTrackNumbers) {
    const TrackSegment track{(*n)[0], (*n)[1], (*n)[2], (*n)[3], Narrowed((*n)[4]), Narrowed((*n)[5])};
    if (reading_.onTrack) reading_.onTrack(track);
    if (reading_.keep != nullptr) reading_.keep->tracks.push_back({track, place});
  } else if (kind == Expected::ViaData && n && n->size() >= kViaNumbers) {
    reading_.keep->vias.push_back({(*n)[0], (*n)[1], (*n)[2], (*n)[3], place});
  } else if (kind == Expected::PadData && n && n->size() >= kPadNumbers) {
    reading_.keep->pads.push_back({.x = (*n)[0],
                                   .y = (*n)[1],
                                   .xSize = (*n)[2],
                                   .ySize = (*n)[3],
                                   .drill = (*n)[5],
                                   .shape = Narrowed((*n)[4]),
                                   .layer = Narrowed((*n)[7]),
                                   .name = {},
                                   .place = place});
    padKept_ = true;
  }
}

}  // namespace kelvane

#pragma once

// Reads the records of PCB text this program writes as the text passes, so
// that an add of millions of tracks need not keep its text to read it
// again: each record is its keyword's line ("FT", "FV" or "FP") and its data
// line, and a pad's also its name's, which may hold any word. The pieces may
// end anywhere, inside a line too. It counts the records, hands each track on
// where asked, and keeps the records where asked, for a board's model.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "pcb/Track.hpp"

namespace kelvane {

struct RecordCount {
  std::size_t tracks = 0;
  std::size_t vias = 0;
  std::size_t pads = 0;
  std::size_t Total() const { return tracks + vias + pads; }
};

// The records kept, their lines counted from the text's first line.
struct StreamedRecords {
  std::vector<BoardTrack> tracks;
  std::vector<BoardVia> vias;
  std::vector<BoardPad> pads;
  std::size_t lines = 0;  // of the whole text
};

class RecordStreamReader {
 public:
  struct Reading {
    // Each track as its data line has it.
    std::function<void(const TrackSegment&)> onTrack;
    // Every record, where given.
    StreamedRecords* keep = nullptr;
  };

  RecordStreamReader() = default;
  explicit RecordStreamReader(Reading reading) : reading_(std::move(reading)) {}

  void Add(std::string_view text);
  // The records of all the text added, a last line without its end too.
  RecordCount Finish();

 private:
  void Line(std::string_view line);
  void Data(std::string_view line);

  // What the next line must be after a record's keyword line or a pad's data,
  // as the track text's reader expects it.
  enum class Expected { Record, TrackData, ViaData, PadData, PadName };
  Reading reading_;
  Expected expected_ = Expected::Record;
  std::string partial_;  // a line the last piece ended inside
  std::size_t line_ = 0;
  std::size_t recordLine_ = 0;  // the keyword's line of the record being read
  bool padKept_ = false;        // the pad whose name comes next is kept
  RecordCount count_;
};

}  // namespace kelvane

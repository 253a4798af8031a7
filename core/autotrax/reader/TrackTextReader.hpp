#pragma once

// Reads the text of tracks that this program writes and the code window
// holds, as it may stand after the user's edits: "PCB FILE 4", "FT" records
// each followed by its data line, the "FV" and "FP" records of the rings and
// coils, "ENDPCB". Any other record is a line it cannot read: boards are the
// board reader's.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "autotrax/model/LineNote.hpp"
#include "pcb/Track.hpp"

namespace kelvane {

struct TrackTextReading {
  std::vector<TrackSegment> tracks;
  // Those the shapes write; a pad's name is not kept, only where it stands.
  std::vector<BoardVia> vias;
  std::vector<BoardPad> pads;
  // Lines that could not be read, and so gave no track.
  std::vector<LineNote> unreadable;
  // Where the text is not one whole PCB text: a missing opening or closing
  // line, records after the closing line.
  std::vector<LineNote> incomplete;
  // Values that read but would not make a sound board: a layer no board has,
  // a last field other than 1.
  std::vector<LineNote> warnings;

  // Every line read, and the text whole, as a board takes it.
  bool Whole() const { return unreadable.empty() && incomplete.empty(); }

  friend bool operator==(const TrackTextReading&, const TrackTextReading&) = default;
};

// Lines may end in LF or CR LF; blank lines and surrounding blanks are passed
// over. Nothing is refused: every track that reads is taken, and each line
// that is not what it should be is noted by its number.
TrackTextReading ReadTrackText(std::string_view text);

// One line of the PCB text as it reads on its own. A text's reading follows
// from its lines' in order, so a reader that keeps them need read again only
// the lines that change.
struct TrackTextLine {
  // OutOfRange: a track's numbers, one of them beyond 64 bits or, for the
  // width, layer and last field, beyond 32.
  enum class Kind : std::uint8_t {
    Blank,
    Opening,
    Closing,
    TrackRecord,
    ViaRecord,
    PadRecord,
    TrackData,
    ViaData,  // X Y diameter drill
    PadData,  // X Y xsize ysize shape drill plane layer
    OutOfRange,
    Other
  };
  Kind kind = Kind::Blank;
  bool crInside = false;  // a CR within it: the file's lines end in CR alone
  std::int32_t last = 1;  // the last field of TrackData, 1 where it is left out
  // Of TrackData; of ViaData and PadData their first four numbers in its
  // ends, a pad's shape as its width and its layer as its layer.
  TrackSegment track;
  std::int64_t drill = 0;  // of ViaData and PadData

  friend bool operator==(const TrackTextLine&, const TrackTextLine&) = default;
};

TrackTextLine ReadTrackTextLine(std::string_view line);

// The reading of a text from its lines, handed over in order.
class TrackTextReader {
 public:
  // Room for the tracks expected, as from an earlier reading of the text.
  explicit TrackTextReader(std::size_t expectedTracks = 0) { reading_.tracks.reserve(expectedTracks); }

  void Add(const TrackTextLine& line);
  TrackTextReading Finish();

 private:
  enum class Place { BeforeOpening, Body, AfterClosing };

  void Record(const TrackTextLine& line);
  void Data(const TrackTextLine& line);
  void ViaData(const TrackTextLine& line);
  void PadData(const TrackTextLine& line);
  void Unreadable(const TrackTextLine& line, const char* reason);
  void Warn(std::string reason) { reading_.warnings.push_back({number_, std::move(reason)}); }
  void Incomplete(std::size_t number, std::string reason) {
    reading_.incomplete.push_back({number, std::move(reason)});
  }

  TrackTextReading reading_;
  std::size_t number_ = 0;
  Place place_ = Place::BeforeOpening;
  // What the next line must be after a record's keyword line or a pad's data.
  enum class Expected { Record, TrackData, ViaData, PadData, PadName };
  Expected expected_ = Expected::Record;
  bool toldAfterClosing_ = false;
};

}  // namespace kelvane

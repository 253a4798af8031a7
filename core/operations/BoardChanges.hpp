#pragma once

// Opening a board, adding tracks to it and taking them out again. An add
// holds the board's lock from reading it to replacing it, and reads it as it
// is then, so that adds at the same time never undo one another and nothing
// another program wrote meanwhile is lost. The records go in just before the
// closing line, with the board's line ends, and every other byte stays.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "autotrax/editing/TrackEndEdit.hpp"
#include "autotrax/model/Board.hpp"
#include "autotrax/model/BoardError.hpp"
#include "files/Backup.hpp"
#include "operations/ArcText.hpp"
#include "operations/TextFingerprint.hpp"
#include "pcb/Track.hpp"

namespace kelvane {

struct BoardFile {
  std::string path;
  std::string bytes;
  Board board;
};

// Reads and checks a board. Throws FileError when it cannot be read and
// BoardError when it is not a regular file or does not read whole.
BoardFile OpenBoard(const std::string& path);

// The same for a board to add to, which must also be one the user may replace:
// a board that could not be written is refused before anything is asked.
BoardFile OpenBoardToAdd(const std::string& path);

// Bytes an add changed before its records, such as a corner's trimmed track
// ends: where they stand in the board as added, and what they were.
struct ChangedBytes {
  std::size_t offset = 0;
  std::string before;
  std::string after;
};

// What an add put into a board, to take it out again.
struct BoardAddition {
  std::string path;
  TextFingerprint records;  // the bytes added, as they are known again
  std::size_t offset = 0;   // where they went
  std::size_t tracks = 0;   // the records among them
  std::size_t vias = 0;
  std::size_t pads = 0;
  std::vector<ChangedBytes> changed;  // in the order they stand
};

struct AddedTracks {
  Board board;  // as it now is
  BoardAddition addition;
};

// Records a board keeps: those on the board's layers. Throws BoardError,
// naming the board, the records ("tracks") and the layer, for any other.
void CheckBoardLayer(const std::string& path, std::int32_t layer, std::string_view records = "tracks");

// Tracks a board keeps: those on the board's layers. Throws BoardError, naming
// the board and the layer, for any other; the board program drops them.
void CheckBoardLayers(const std::string& path, std::span<const TrackSegment> tracks);

// How many of the tracks the board has already, record for record.
std::size_t TracksAlreadyOn(const Board& board, std::span<const TrackSegment> tracks);

// Adds the tracks to the board as it is on disk now, under its lock. Where
// it is still as `seen` was read (the window opened it before its question),
// that reading is used instead of reading the board again.
AddedTracks AddTracksToBoard(const std::string& path, std::span<const TrackSegment> tracks,
                             const BoardFile* seen = nullptr);

// Takes an addition's records out of the board as it is now, and puts back
// the bytes it changed, every other byte as it is, and gives the board as it
// then is. Throws BoardError when those records, or the changed bytes, are
// no longer there as they were added.
Board TakeOutAddition(const BoardAddition& addition);

// Records to add to a board, made from the board as it is read under its
// lock: `writeRecords` hands them to the sink, with the board's line end;
// `edits`, where given, changes bytes before the closing line, each edit
// after the one before it, or throws BoardError to leave the board as it is.
struct RecordsAddition {
  std::function<void(const BoardFile& opened, const ByteSink& out)> writeRecords;
  std::function<std::vector<TextEdit>(const BoardFile& opened)> edits;
  // Keeps the board as it was beside it, named as this control says.
  BackupControl backup = BackupControl::None;
  std::string simpleBackupSuffix = "~";
};

// Locks the board, reads it (whole where there are edits; else only checked,
// as AddArcToBoard does, `opened.board` then holding only its version,
// closing line and line end), works out the edits, keeps its backup if asked
// and replaces it whole, edited, with the records before its closing line.
// Should the making fail, the board is left as it was. Gives what was added
// and changed, to take it out again.
BoardAddition AddRecordsToBoard(const std::string& path, const RecordsAddition& addition);

struct ArcAddition {
  ArcRequest request;
  // Keeps the board as it was beside it, named as this control says.
  BackupControl backup = BackupControl::None;
  std::string simpleBackupSuffix = "~";
};

struct AddedArc {
  ArcTextResult made;
  std::size_t tracksAlreadyThere = 0;
  BoardAddition addition;
};

// Adds the arc's tracks, made straight into the board file, as kelvane-arc
// does: the warnings of the values first, then the board is locked, read,
// backed up if asked and replaced whole. Should the making fail, the board
// is left as it was. Tracks the board already has are counted and told as a
// warning, but added all the same.
AddedArc AddArcToBoard(const std::string& path, const ArcAddition& addition, const WarningSink& warn = {});

}  // namespace kelvane

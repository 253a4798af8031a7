#pragma once

// Opening a board, adding any shape to it and taking the addition out again.
// An add holds the board's lock from reading it to replacing it, and reads it
// as it is then, so that adds at the same time never undo one another and
// nothing another program wrote meanwhile is lost. The records go in just
// before the closing line, with the board's line ends, and every other byte
// stays, but for a corner's trimmed track ends. Each reaches its board as
// its BoardAccess says (operations/BoardAccess.hpp): the file the path led
// to when it was opened, the wait for another program's lock, what becomes
// of a recovery copy.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autotrax/model/Board.hpp"
#include "autotrax/model/BoardError.hpp"
#include "autotrax/reader/RecordStreamReader.hpp"
#include "files/Backup.hpp"
#include "geometry/BoardIndex.hpp"
#include "operations/BoardAccess.hpp"
#include "operations/Request.hpp"
#include "operations/ShapeText.hpp"
#include "operations/TextFingerprint.hpp"

namespace kelvane {

struct BoardFile {
  std::string path;  // as it was given
  // As they were read, where the board was opened to add to; else none.
  std::string bytes;
  Board board;
  // The file the path led to when it was opened, which an add after it
  // reads and writes.
  std::string file;
  // Where the board's records lie, made once for this reading where it is
  // first needed (IndexBoard): an open to add to makes it, an open only to
  // read leaves it to what reads on, so that opening costs the reading alone.
  std::shared_ptr<const BoardIndex> index;
};

// Makes the reading's index where it has none.
void IndexBoard(BoardFile& file);

// Reads and checks a board, keeping its model alone: a window of its bytes
// at a time, so that a large board's are never all held beside its model.
// Throws FileError when it cannot be read, BoardError when it is not a
// regular file or does not read whole, and as LockBoard does.
BoardFile OpenBoard(const std::string& path, const BoardAccess& access = {});

// The same for a board to add to, which must also be one the user may replace:
// a board that could not be written is refused before anything is asked. Its
// bytes are kept, for an add to know, byte for byte, whether the board is
// still as it was read, and for a plan to work a corner's trim out on them.
BoardFile OpenBoardToAdd(const std::string& path, const BoardAccess& access = {});

// Records on a layer no board keeps are refused: throws BoardError, naming
// the board, the records ("tracks" or "pads") and the layer.
void CheckBoardLayer(const std::string& path, std::int32_t layer, std::string_view records = "tracks");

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
  std::string file;                   // the file the records went into
  TextFingerprint records;            // the bytes added, as they are known again
  std::size_t offset = 0;             // where they went
  RecordCount added;                  // the records among them
  std::vector<ChangedBytes> changed;  // in the order they stand
};

// What an add of a shape to a board would do, for a front end to ask first.
struct AddPlan {
  RecordCount records;
  // What the making tells: of copper that follows the board, what was laid
  // on it and what was left out.
  MadeShape made;
  std::size_t tracksAlreadyThere = 0;  // of the board's free tracks
  std::size_t tracksTrimmed = 0;       // a corner's legs
};

// Works the add out on the board as read, writing nothing; a corner's trim
// on the board as OpenBoardToAdd reads it, copper that follows the board
// laid on it. Throws BoardError where the add
// would be refused: records on a layer no board keeps, a corner whose legs
// cannot be trimmed.
AddPlan PlanAdd(const BoardFile& board, const Request& request);

struct BoardAdd {
  Request request;
  // Keeps the board as it was beside it, named as this control says.
  BackupControl backup = BackupControl::None;
  std::string simpleBackupSuffix = "~";
  BoardAccess access = {};
};

struct AddedShape {
  MadeShape made;
  BoardAddition addition;
  std::size_t tracksAlreadyThere = 0;
  // The board as it now is, where the add was handed the reading it was
  // asked about (`seen`).
  std::optional<Board> board;
};

// Adds the shape's records, made straight into the board file: the warnings
// of the values first, then the board is locked, read as it is now, backed
// up if asked and replaced whole, a corner's legs trimmed in the same write.
// Where `seen` is given (a front end that showed the board before asking),
// the add goes into the file it was read from, and where that is still, byte
// for byte, as OpenBoardToAdd read it, that reading is used instead of
// reading it again; the board as it then is comes back. A path whose links
// lead elsewhere by the time of the write is refused (LinkMoved). Should the
// making fail, the board is left as it was. Tracks the board already has are
// told as a warning, but added all the same. Copper that follows the board
// is laid on the board as read under the lock (LaidOnBoard); where none is
// laid, the board is not written, and the addition holds no record.
AddedShape AddShapeToBoard(const std::string& path, const BoardAdd& add, const WarningSink& warn = {},
                           const BoardFile* seen = nullptr);

// Takes an addition's records out of the board as it is now, and puts back
// the bytes it changed, every other byte as it is, and gives the board as it
// then is. Throws BoardError when those records, or the changed bytes, are
// no longer there as they were added.
Board TakeOutAddition(const BoardAddition& addition, const BoardAccess& access = {});

}  // namespace kelvane

#include "operations/BoardChanges.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <tuple>

#include "autotrax/editing/BoardEditing.hpp"
#include "autotrax/reader/BoardReader.hpp"
#include "files/FileTarget.hpp"
#include "files/ReplacedFileLock.hpp"
#include "files/TemporaryFile.hpp"
#include "operations/BoardAddLaying.hpp"
#include "operations/BoardCopper.hpp"
#include "operations/CornerTrim.hpp"
#include "operations/Overloaded.hpp"
#include "operations/WholeFile.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

using TrackKey = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int32_t, std::int32_t>;

TrackKey KeyOf(const TrackSegment& track) { return {track.x1, track.y1, track.x2, track.y2, track.width, track.layer}; }

// A track's key mixed into 64 bits, 8 bytes a track where a set of the
// board's tracks took some 80: a board of millions of tracks is checked for
// the shape's without holding them.
std::uint64_t HashOf(const TrackSegment& track) {
  std::uint64_t hash = 0;
  for (const std::int64_t field :
       {track.x1, track.y1, track.x2, track.y2, std::int64_t{track.width}, std::int64_t{track.layer}}) {
    hash = (hash ^ static_cast<std::uint64_t>(field)) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 29;
  }
  return hash;
}

// The hashes of a board's free tracks, sorted once the board is read.
struct FreeTrackHashes {
  std::vector<std::uint64_t> sorted;

  void Sort() { std::ranges::sort(sorted); }
  bool MayHold(const TrackSegment& track) const { return std::ranges::binary_search(sorted, HashOf(track)); }
};

FreeTrackHashes HashesOf(const Board& board) {
  FreeTrackHashes hashes;
  for (const BoardTrack& track : board.tracks) {
    if (track.place.component < 0) hashes.sorted.push_back(HashOf(track));
  }
  hashes.Sort();
  return hashes;
}

// How a board's text is read: whole, or only checked, keeping the hashes of
// its free tracks alone.
enum class Reading { Whole, Checked };

// The shape's tracks that the board has already, counted as they are
// written: those whose hash the board's free tracks have are kept as
// candidates, each as often as the shape has it, and confirmed at the end
// among the board's free tracks, in its model or in one more pass over its
// text.
class RepeatedTracks {
 public:
  explicit RepeatedTracks(const FreeTrackHashes& hashes) : hashes_(&hashes) {}

  void Track(const TrackSegment& track) {
    if (hashes_->MayHold(track)) ++candidates_[KeyOf(track)];
  }
  bool Looking() const { return !hashes_->sorted.empty(); }

  std::size_t OnBoard(const BoardFile& board, Reading how) const {
    if (candidates_.empty()) return 0;
    std::set<TrackKey> found;
    const auto find = [&](const TrackSegment& track) {
      if (candidates_.contains(KeyOf(track))) found.insert(KeyOf(track));
    };
    if (how == Reading::Whole) {
      for (const BoardTrack& track : board.board.tracks) {
        if (track.place.component < 0) find(track);
      }
    } else {
      CheckBoard(board.bytes, find);
    }
    std::size_t already = 0;
    for (const auto& [key, times] : candidates_) already += found.contains(key) ? times : 0;
    return already;
  }

 private:
  const FreeTrackHashes* hashes_;
  std::map<TrackKey, std::size_t> candidates_;  // how often the shape has each
};

struct ReadBoardFile {
  BoardFile file;
  FreeTrackHashes hashes;
};

void RefuseUnlessWhole(const std::string& path, const BoardReading& reading) {
  if (reading.problems.empty()) return;
  const LineNote& first = reading.problems.front();
  throw BoardError(BoardRefusal::Unreadable, path, {std::to_string(first.number), first.reason}, FirstProblem(reading));
}

ReadBoardFile ReadBoardText(const BoardPath& path, std::string bytes, Reading how = Reading::Whole) {
  ReadBoardFile read{{path.named, std::move(bytes), {}, path.file, {}}, {}};
  BoardReading reading;
  if (how == Reading::Whole) {
    reading = ReadBoard(read.file.bytes);
  } else {
    BoardCheck check = CheckBoardInParts(read.file.bytes, {}, HashOf);
    reading = std::move(check.reading);
    read.hashes.sorted = std::move(check.freeTrackKeys);
  }
  RefuseUnlessWhole(path.named, reading);
  read.file.board = std::move(reading.board);
  return read;
}

// A board that could not be written is refused before anything is asked or made.
BoardFile OpenToAdd(const BoardPath& board, const BoardAccess& access) {
  std::optional<ReplacedFileLock> lock;
  LockBoard(board, access, lock);
  BoardFile opened = ReadBoardText(board, lock->ReadAll()).file;
  lock.reset();
  LocateTarget(board.file);
  IndexBoard(opened);
  return opened;
}

// The request with copper that follows the board laid on it, on the
// reading's index, or one made for a reading that has none.
Request LaidOn(const Request& request, const BoardFile& opened) {
  if (!FollowsBoard(request.shape)) return request;
  const std::shared_ptr<const BoardIndex> index =
      opened.index ? opened.index : std::make_shared<const BoardIndex>(opened.board);
  return {LaidOnBoard(request.shape, opened.board, *index, request.output.threads), request.output};
}

// The shape's records alone, with the board's line ends.
Request AsRecordsFor(Request request, const Board& board) {
  request.output.format = OutputFormat::Autotrax;
  request.output.parts = PcbTextParts::RecordsOnly;
  request.output.lineEnd = board.lineEnd;
  return request;
}

// Records on a layer no board keeps are refused: vias have none.
void CheckBoardLayers(const std::string& path, const ShapeRequest& shape) {
  std::visit(Overloaded{[&](const ArcParameters& arc) { CheckBoardLayer(path, arc.layer); },
                        [&](const RingShape& ring) {
                          if (ring.tracks || ring.pads) {
                            CheckBoardLayer(path, ring.arc.layer, ring.tracks ? "tracks" : "pads");
                          }
                        },
                        [&](const CoilParameters& coil) {
                          for (const std::int32_t layer : coil.layers) CheckBoardLayer(path, layer);
                        },
                        [&](const CornerShape& corner) { CheckBoardLayer(path, corner.arc.layer); },
                        [&](const TrackList& list) {
                          for (const TrackSegment& track : list.tracks) CheckBoardLayer(path, track.layer);
                        },
                        // On the layers of the board's own tracks, or vias.
                        [](const BusShape&) {}, [](const MeanderShape&) {}, [](const ChainMeasure&) {},
                        [](const FenceShape&) {}, [](const TeardropShape&) {}},
             shape);
}

// Replaces the board file with its own bytes, edited, and, just before its
// closing line, whatever `writeRecords` hands to the sink, each piece also
// handed to `read`, keeping the board as it was where `backup` asks; tells
// where the edits and the records went, and what they replaced.
BoardAddition ReplaceWithRecords(const BoardFile& opened, const std::vector<TextEdit>& edits,
                                 const BackupChoice& backup,
                                 const std::function<void(const ByteSink& out)>& writeRecords,
                                 const std::function<RecordStreamReader()>& newReader, RecordCount& counted) {
  const std::string_view bytes = opened.bytes;
  BoardAddition addition{opened.path, opened.file, {}, 0, {}, {}};
  TextFingerprinter fingerprinter;
  WriteWholeFile(
      opened.file,
      [&](const ByteSink& out) {
        fingerprinter = {};
        RecordStreamReader reader = newReader();
        addition.changed.clear();
        std::size_t at = 0;
        std::size_t written = 0;
        const auto copy = [&](std::string_view part) {
          out(part);
          written += part.size();
        };
        for (const TextEdit& edit : edits) {
          copy(bytes.substr(at, edit.offset - at));
          addition.changed.push_back({written, std::string(bytes.substr(edit.offset, edit.length)), edit.text});
          copy(edit.text);
          at = edit.offset + edit.length;
        }
        copy(bytes.substr(at, opened.board.closingOffset - at));
        addition.offset = written;
        writeRecords([&](std::string_view records) {
          out(records);
          fingerprinter.Add(records);
          reader.Add(records);
        });
        out(bytes.substr(opened.board.closingOffset));
        counted = reader.Finish();
      },
      backup);
  addition.records = fingerprinter.Finish();
  addition.added = counted;
  return addition;
}

// Puts back the bytes an add changed, the last first so that the offsets of
// those before stay true; refused where any is no longer as the add left it.
void PutBackChanged(const BoardAddition& addition, std::string& bytes) {
  for (auto change = addition.changed.rbegin(); change != addition.changed.rend(); ++change) {
    if (bytes.compare(change->offset, change->after.size(), change->after) != 0) {
      throw BoardError(BoardRefusal::MovedEndsChanged, addition.path, {},
                       "the track ends the add moved are no longer as it left them; nothing was taken out");
    }
    bytes.replace(change->offset, change->after.size(), change->before);
  }
}

void WarnOfRepeated(std::size_t already, std::size_t total, const WarningSink& warn) {
  if (already == 0 || !warn) return;
  const std::string repeated = std::to_string(already);
  const std::string all = std::to_string(total);
  const char* are = already == 1 ? " tracks is" : " tracks are";
  warn({ArcWarningKind::AlreadyOnBoard, repeated + " of " + all + are + " already on the board", {repeated, all}});
}

// Under the board's lock no other add writes one: a temporary file of the
// board there now is most likely what a killed run left, and told so that
// its room on the disk is not lost unseen. Another program's write of the
// same name without the lock may be under way, so none is removed.
void WarnOfTemporaryFilesLeft(const std::string& file, const WarningSink& warn) {
  if (!warn) return;
  for (const std::string& left : TemporaryFilesBeside(file)) {
    warn({ArcWarningKind::TemporaryFileLeft,
          left + " is a temporary file of the board, most likely left by a run that was killed; it may be removed",
          {left}});
  }
}

// The board as it reads after the add, from its reading before it: the
// trimmed ends moved, the records after its own.
Board BoardAfter(Board board, const CornerTrim& trim, const StreamedRecords& records, std::size_t recordBytes) {
  for (const TrackEndMove& move : trim.moves) MoveTrackEnd(board, move);
  for (const TextEdit& edit : trim.edits) board.closingOffset += edit.text.size() - edit.length;
  return WithRecordsBeforeClosing(std::move(board), records, recordBytes);
}

}  // namespace

// Read under the lock too, so that an add in progress is seen whole or not
// at all; a window at a time, so that a large board's bytes are never all
// held beside its model.
void IndexBoard(BoardFile& file) {
  if (!file.index) file.index = std::make_shared<const BoardIndex>(file.board);
}

BoardFile OpenBoard(const std::string& path, const BoardAccess& access) {
  const BoardPath board = ResolveBoardPath(path);
  std::optional<ReplacedFileLock> lock;
  LockBoard(board, access, lock);
  const ReplacedFileLock& locked = *lock;
  BoardReading reading = ReadBoardFrom(
      locked.Size(), [&locked](std::size_t offset, std::span<char> into) { return locked.ReadAt(offset, into); });
  RefuseUnlessWhole(path, reading);
  return {path, {}, std::move(reading.board), board.file, {}};
}

BoardFile OpenBoardToAdd(const std::string& path, const BoardAccess& access) {
  return OpenToAdd(ResolveBoardPath(path), access);
}

void CheckBoardLayer(const std::string& path, std::int32_t layer, std::string_view records) {
  if (IsBoardLayer(layer)) return;
  const std::string number = std::to_string(layer);
  throw BoardError(BoardRefusal::LayerDropped, path, {std::string(records), number},
                   std::string(records) + " on layer " + number + ", which the board program drops; nothing was added");
}

// A corner's trim is worked out on the board's bytes: a board opened without
// them is opened again with them.
AddPlan PlanAdd(const BoardFile& board, const Request& request) {
  CheckBoardLayers(board.path, request.shape);
  const bool edits = ChangesBoardText(request.shape);
  if (edits && board.bytes.empty()) return PlanAdd(OpenToAdd({board.path, board.file}, {}), request);
  AddPlan plan;
  const LaidAdd laid = LayAdd(AsRecordsFor(LaidOn(request, board), board.board), board);
  plan.tracksTrimmed = laid.edits.moves.size();
  const FreeTrackHashes hashes = HashesOf(board.board);
  RepeatedTracks repeated(hashes);
  RecordStreamReader reader({[&repeated](const TrackSegment& track) { repeated.Track(track); }, nullptr});
  plan.made = MakeShapeTextOnly(laid.records, [&reader](std::string_view text) { reader.Add(text); }, {});
  plan.records = reader.Finish();
  plan.tracksAlreadyThere = repeated.OnBoard(board, Reading::Whole);
  return plan;
}

AddedShape AddShapeToBoard(const std::string& path, const BoardAdd& add, const WarningSink& warn,
                           const BoardFile* seen) {
  CheckBoardLayers(path, add.request.shape);
  TellValueWarnings(add.request, warn);
  const BoardPath board = seen != nullptr ? BoardPath{path, seen->file} : ResolveBoardPath(path);
  std::optional<ReplacedFileLock> lock;
  LockBoard(board, add.access, lock);
  WarnOfTemporaryFilesLeft(board.file, warn);
  std::string bytes = lock->ReadAll();
  const bool edits = ChangesBoardText(add.request.shape);
  std::optional<ReadBoardFile> fresh;
  // A reading without its bytes is not known again: the board is read anew.
  const bool unchanged = seen != nullptr && !seen->bytes.empty() && seen->bytes == bytes;
  // Records alone need only the board's closing line and line end, which a
  // check finds without keeping the rest; a trim, a bus or a meander works
  // on its tracks, and copper that follows the board on all of it.
  const bool whole = edits || seen != nullptr || FollowsBoard(add.request.shape);
  const Reading how = whole ? Reading::Whole : Reading::Checked;
  if (!unchanged) fresh.emplace(ReadBoardText(board, std::move(bytes), how));
  const BoardFile& opened = unchanged ? *seen : fresh->file;
  const FreeTrackHashes hashes = whole ? HashesOf(opened.board) : std::move(fresh->hashes);
  const LaidAdd laid = LayAdd(AsRecordsFor(LaidOn(add.request, opened), opened.board), opened);
  if (warn) {
    for (const ArcWarning& warning : laid.warnings) warn(warning);
  }
  const CornerTrim& trim = laid.edits;
  // The add goes into the file locked and read, and no other; where the path
  // leads elsewhere by now, the user would look for the add there in vain.
  RefuseIfMoved(board);

  AddedShape added;
  const bool wantBoard = seen != nullptr;
  const Request& asRecords = laid.records;
  if (NothingLaid(asRecords.shape)) {
    added.made = MakeShapeTextOnly(
        asRecords, [](std::string_view) {}, warn);
    added.addition = {opened.path, opened.file, {}, opened.board.closingOffset, {}, {}};
    if (wantBoard) added.board = opened.board;
    return added;
  }
  RepeatedTracks repeated(hashes);
  StreamedRecords records;
  RecordCount count;
  added.addition = ReplaceWithRecords(
      opened, trim.edits, {add.backup, add.simpleBackupSuffix},
      [&](const ByteSink& out) { added.made = MakeShapeTextOnly(asRecords, out, warn); },
      [&] {
        repeated = RepeatedTracks(hashes);
        records = {};
        RecordStreamReader::Reading reading;
        if (repeated.Looking()) reading.onTrack = [&repeated](const TrackSegment& track) { repeated.Track(track); };
        if (wantBoard) reading.keep = &records;
        return RecordStreamReader(std::move(reading));
      },
      count);
  added.tracksAlreadyThere = repeated.OnBoard(opened, how);
  WarnOfRepeated(added.tracksAlreadyThere, count.tracks, warn);
  if (wantBoard) added.board = BoardAfter(opened.board, trim, records, added.addition.records.size);
  return added;
}

// Out of the file the records went into.
Board TakeOutAddition(const BoardAddition& addition, const BoardAccess& access) {
  const BoardPath board{addition.path, addition.file};
  std::optional<ReplacedFileLock> lock;
  LockBoard(board, access, lock);
  BoardFile opened = ReadBoardText(board, lock->ReadAll()).file;
  const std::optional<std::size_t> at = FindByFingerprint(opened.bytes, addition.records, addition.offset);
  if (!at) {
    const std::string tracks = std::to_string(addition.added.tracks);
    throw BoardError(
        BoardRefusal::AddedTracksGone, addition.path, {tracks},
        addition.added.tracks == 1
            ? "the track added is no longer there as it was added; nothing was taken out"
            : "the " + tracks + " tracks added are no longer there as they were added; nothing was taken out");
  }
  std::string bytes = std::move(opened.bytes);
  bytes.erase(*at, addition.records.size);
  if (!addition.changed.empty()) PutBackChanged(addition, bytes);
  WriteWholeFile(addition.file, bytes);
  return ReadBoardText(board, std::move(bytes)).file.board;
}

}  // namespace kelvane

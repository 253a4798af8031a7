#include "operations/BoardChanges.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <tuple>

#include "arc/ArcGenerator.hpp"
#include "autotrax/editing/BoardEditing.hpp"
#include "autotrax/reader/BoardReader.hpp"
#include "autotrax/reader/RecordCounter.hpp"
#include "files/FileError.hpp"
#include "files/FileTarget.hpp"
#include "files/ReplacedFileLock.hpp"
#include "operations/WholeFile.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

using TrackKey = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int32_t, std::int32_t>;

TrackKey KeyOf(const TrackSegment& track) { return {track.x1, track.y1, track.x2, track.y2, track.width, track.layer}; }

// The board's own free tracks, the records an add would repeat.
std::set<TrackKey> FreeTracksOf(const Board& board) {
  std::set<TrackKey> keys;
  for (const BoardTrack& track : board.tracks) {
    if (track.place.component < 0) keys.insert(KeyOf(track));
  }
  return keys;
}

// How a board's text is read: whole, or only checked (CheckBoard).
using BoardRead = std::function<BoardReading(std::string_view text)>;

BoardFile ReadBoardText(const std::string& path, std::string bytes, const BoardRead& read = ReadBoard) {
  BoardFile file{path, std::move(bytes), {}};
  BoardReading reading = read(file.bytes);
  if (!reading.problems.empty()) {
    const LineNote& first = reading.problems.front();
    throw BoardError(BoardRefusal::Unreadable, path, {std::to_string(first.number), first.reason},
                     FirstProblem(reading));
  }
  file.board = std::move(reading.board);
  return file;
}

void Lock(const std::string& path, std::optional<ReplacedFileLock>& lock) {
  try {
    lock.emplace(path);
  } catch (const NotARegularFile&) {
    throw BoardError(BoardRefusal::NotARegularFile, path, {}, "not a regular file");
  }
}

// The board as it is now, read under its lock, which the caller holds until
// the board is replaced.
BoardFile ReadLockedBoard(const std::string& path, std::optional<ReplacedFileLock>& lock,
                          const BoardRead& read = ReadBoard) {
  Lock(path, lock);
  return ReadBoardText(path, lock->ReadAll(), read);
}

// A board that could not be written is refused before anything is asked or made.
void CheckReplaceable(const std::string& path) { LocateTarget(path); }

// Replaces the board file with its own bytes, edited, and, just before its
// closing line, whatever `writeRecords` hands to the sink; tells where the
// edits and the records went, and what they replaced.
BoardAddition ReplaceWithRecords(const BoardFile& opened, const std::function<void(const ByteSink& out)>& writeRecords,
                                 const std::vector<TextEdit>& edits = {}) {
  const std::string_view bytes = opened.bytes;
  BoardAddition addition{opened.path, {}, 0, 0, 0, 0, {}};
  TextFingerprinter fingerprinter;
  RecordCounter counter;
  WriteWholeFile(opened.path, [&](const ByteSink& out) {
    fingerprinter = {};
    counter = {};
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
      counter.Add(records);
    });
    out(bytes.substr(opened.board.closingOffset));
  });
  addition.records = fingerprinter.Finish();
  const RecordCount added = counter.Finish();
  addition.tracks = added.tracks;
  addition.vias = added.vias;
  addition.pads = added.pads;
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

struct ArcTrackCount {
  std::size_t already = 0;
  std::size_t total = 0;
};

// A track's key mixed into 64 bits, 8 bytes a track where a set of the
// board's tracks took some 80: a board of millions of tracks is checked for
// the arc's without holding them.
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

  bool MayHold(const TrackSegment& track) const { return std::ranges::binary_search(sorted, HashOf(track)); }
};

// Checks the board's text, keeping the hashes of its free tracks.
BoardReading CheckBoardKeepingHashes(std::string_view text, FreeTrackHashes& hashes) {
  hashes.sorted.clear();
  BoardReading reading =
      CheckBoard(text, [&hashes](const TrackSegment& track) { hashes.sorted.push_back(HashOf(track)); });
  std::ranges::sort(hashes.sorted);
  return reading;
}

// The arc's tracks that the board has already, made once without writing:
// those whose hash the board's free tracks have, then, where any has,
// those the board truly has, found in a second pass over its text.
ArcTrackCount CountArcTracksOn(std::string_view board, const FreeTrackHashes& hashes, const ArcParameters& arc) {
  ArcTrackCount count;
  if (hashes.sorted.empty()) return count;
  std::map<TrackKey, std::size_t> candidates;  // how often the arc has each
  GenerateArc(arc, [&](const TrackSegment& track) {
    ++count.total;
    if (hashes.MayHold(track)) ++candidates[KeyOf(track)];
  });
  if (candidates.empty()) return count;
  std::set<TrackKey> found;
  CheckBoard(board, [&](const TrackSegment& track) {
    if (candidates.contains(KeyOf(track))) found.insert(KeyOf(track));
  });
  for (const auto& [key, times] : candidates) count.already += found.contains(key) ? times : 0;
  return count;
}

void KeepBackup(const BoardFile& opened, const RecordsAddition& addition) {
  const std::optional<std::string> name = BackupName(opened.path, addition.backup, addition.simpleBackupSuffix);
  if (!name) return;
  // Under the lock the path names the locked board, whose mode the backup takes.
  struct stat board {};
  if (::stat(opened.path.c_str(), &board) != 0) throw FileError(errno, opened.path);
  WriteCopyOfFile(*name, opened.bytes, board.st_mode);
}

}  // namespace

// Read under the lock too, so that an add in progress is seen whole or not at all.
BoardFile OpenBoard(const std::string& path) {
  std::optional<ReplacedFileLock> lock;
  return ReadLockedBoard(path, lock);
}

BoardFile OpenBoardToAdd(const std::string& path) {
  BoardFile opened = OpenBoard(path);
  CheckReplaceable(path);
  return opened;
}

void CheckBoardLayer(const std::string& path, std::int32_t layer, std::string_view records) {
  if (IsBoardLayer(layer)) return;
  const std::string number = std::to_string(layer);
  throw BoardError(BoardRefusal::LayerDropped, path, {std::string(records), number},
                   std::string(records) + " on layer " + number + ", which the board program drops; nothing was added");
}

void CheckBoardLayers(const std::string& path, std::span<const TrackSegment> tracks) {
  for (const TrackSegment& track : tracks) CheckBoardLayer(path, track.layer);
}

std::size_t TracksAlreadyOn(const Board& board, std::span<const TrackSegment> tracks) {
  const std::set<TrackKey> existing = FreeTracksOf(board);
  std::size_t already = 0;
  for (const TrackSegment& track : tracks) already += existing.contains(KeyOf(track)) ? 1 : 0;
  return already;
}

AddedTracks AddTracksToBoard(const std::string& path, std::span<const TrackSegment> tracks, const BoardFile* seen) {
  CheckBoardLayers(path, tracks);
  std::optional<ReplacedFileLock> lock;
  Lock(path, lock);
  std::string bytes = lock->ReadAll();
  std::optional<BoardFile> fresh;
  const bool unchanged = seen != nullptr && seen->bytes == bytes;
  const BoardFile& opened = unchanged ? *seen : fresh.emplace(ReadBoardText(path, std::move(bytes)));
  const std::string records = TrackRecords(tracks, opened.board.lineEnd);
  BoardAddition addition = ReplaceWithRecords(opened, [&records](const ByteSink& out) { out(records); });
  return {WithTracksBeforeClosing(opened.board, tracks, records.size()), std::move(addition)};
}

Board TakeOutAddition(const BoardAddition& addition) {
  std::optional<ReplacedFileLock> lock;
  BoardFile opened = ReadLockedBoard(addition.path, lock);
  const std::optional<std::size_t> at = FindByFingerprint(opened.bytes, addition.records, addition.offset);
  if (!at) {
    const std::string tracks = std::to_string(addition.tracks);
    throw BoardError(BoardRefusal::AddedTracksGone, addition.path, {tracks},
                     "the " + tracks + " tracks added are no longer there as they were added; nothing was taken out");
  }
  std::string bytes = std::move(opened.bytes);
  bytes.erase(*at, addition.records.size);
  if (!addition.changed.empty()) PutBackChanged(addition, bytes);
  WriteWholeFile(addition.path, bytes);
  return ReadBoardText(addition.path, std::move(bytes)).board;
}

namespace {

// AddRecordsToBoard with the board read as `read` reads it.
BoardAddition AddRecords(const std::string& path, const RecordsAddition& addition, const BoardRead& read) {
  std::optional<ReplacedFileLock> lock;
  const BoardFile opened = ReadLockedBoard(path, lock, read);
  const std::vector<TextEdit> edits = addition.edits ? addition.edits(opened) : std::vector<TextEdit>{};
  KeepBackup(opened, addition);
  return ReplaceWithRecords(
      opened, [&](const ByteSink& out) { addition.writeRecords(opened, out); }, edits);
}

}  // namespace

// Edits work on the board's records; records alone only need its closing
// line and line end, which a check finds without keeping the rest.
BoardAddition AddRecordsToBoard(const std::string& path, const RecordsAddition& addition) {
  if (addition.edits) return AddRecords(path, addition, ReadBoard);
  return AddRecords(path, addition, [](std::string_view text) { return CheckBoard(text); });
}

AddedArc AddArcToBoard(const std::string& path, const ArcAddition& addition, const WarningSink& warn) {
  CheckBoardLayer(path, addition.request.arc.layer);
  TellValueWarnings(addition.request, warn);
  AddedArc added;
  ArcTrackCount count;
  // The board is only checked, not read whole: the records go in before its
  // closing line, and its free tracks are looked for among the arc's.
  FreeTrackHashes hashes;
  const auto check = [&hashes](std::string_view text) { return CheckBoardKeepingHashes(text, hashes); };
  const auto writeRecords = [&](const BoardFile& opened, const ByteSink& out) {
    count = CountArcTracksOn(opened.bytes, hashes, addition.request.arc);
    ArcRequest records = addition.request;
    records.parts = PcbTextParts::RecordsOnly;
    records.lineBreak = opened.board.lineEnd;
    added.made = MakeTextOnly(records, out, warn);
  };
  added.addition = AddRecords(path, {writeRecords, {}, addition.backup, addition.simpleBackupSuffix}, check);
  added.tracksAlreadyThere = count.already;
  if (count.already > 0 && warn) {
    const std::string already = std::to_string(count.already);
    const std::string total = std::to_string(count.total);
    warn({ArcWarningKind::AlreadyOnBoard,
          already + " of " + total + " tracks are already on the board",
          {already, total}});
  }
  return added;
}

}  // namespace kelvane

// libFuzzer target over the whole path of a board: any bytes are read
// without a crash or undefined behaviour; a board that reads whole takes
// tracks before its closing line, and the text so made reads again as the
// board WithRecordsBeforeClosing gave from the records as they streamed
// past in pieces of a few bytes, with every record kept; read in
// parts of a few bytes on three threads, from memory or a window of a few
// bytes at a time, it reads as in one pass, and is checked so as an add
// checks it in one pass; its extent and a pick anywhere work on whatever the
// board holds.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.hpp"
#include "autotrax/editing/BoardEditing.hpp"
#include "autotrax/reader/BoardReader.hpp"
#include "autotrax/reader/RecordStreamReader.hpp"
#include "geometry/BoardExtent.hpp"
#include "geometry/BoardPicking.hpp"

namespace {

using kelvane::fuzzing::Take;

// A few tracks from the last bytes, on board layers.
std::vector<kelvane::TrackSegment> TracksFrom(std::string_view bytes) {
  std::vector<kelvane::TrackSegment> tracks;
  const std::size_t count = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.back()) % 4;
  for (std::size_t i = 0; i < count; ++i) {
    kelvane::TrackSegment track;
    track.x1 = Take<std::int32_t>(bytes);
    track.y1 = Take<std::int32_t>(bytes);
    track.x2 = Take<std::int64_t>(bytes);
    track.y2 = Take<std::int16_t>(bytes);
    track.width = Take<std::int32_t>(bytes);
    track.layer = 1 + Take<std::uint8_t>(bytes) % 13;
    tracks.push_back(track);
  }
  return tracks;
}

// The records handed to the reader in pieces as long as the first byte
// says, as an add streams them; each track kept as it was written.
kelvane::StreamedRecords Streamed(std::string_view records, std::string_view text,
                                  const std::vector<kelvane::TrackSegment>& tracks) {
  kelvane::StreamedRecords kept;
  kelvane::RecordStreamReader reader({{}, &kept});
  const std::size_t piece = text.empty() ? 1 : 1 + static_cast<unsigned char>(text.front()) % 7;
  for (std::size_t at = 0; at < records.size(); at += piece) reader.Add(records.substr(at, piece));
  const kelvane::RecordCount count = reader.Finish();
  if (count.tracks != tracks.size() || count.vias != 0 || count.pads != 0 || kept.tracks.size() != tracks.size()) {
    std::abort();
  }
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (!(static_cast<const kelvane::TrackSegment&>(kept.tracks[i]) == tracks[i])) std::abort();
  }
  return kept;
}

void CheckInsertReadsBack(std::string_view text, const kelvane::Board& board) {
  const std::vector<kelvane::TrackSegment> tracks = TracksFrom(text);
  const std::string records = kelvane::TrackRecords(tracks, board.lineEnd);
  std::string edited(text.substr(0, board.closingOffset));
  edited.append(records).append(text.substr(board.closingOffset));
  const kelvane::Board expected =
      kelvane::WithRecordsBeforeClosing(board, Streamed(records, text, tracks), records.size());
  const kelvane::BoardReading again = kelvane::ReadBoard(edited);
  if (!again.problems.empty() || !(again.board == expected)) std::abort();
}

std::uint64_t KeyOf(const kelvane::TrackSegment& track) {
  return static_cast<std::uint64_t>(track.x1) * 31 + static_cast<std::uint64_t>(track.y2) * 7 +
         static_cast<std::uint64_t>(track.layer);
}

void CheckPartsReadAsOnePass(std::string_view input, const kelvane::BoardReading& reading) {
  const kelvane::BoardReading inParts = kelvane::ReadBoardInParts(input, {3, 1});
  if (!(inParts.board == reading.board) || inParts.problems != reading.problems) std::abort();
  const kelvane::ReadTextAt readAt = [input](std::size_t offset, std::span<char> into) {
    return input.copy(into.data(), into.size(), std::min(offset, input.size()));
  };
  const kelvane::BoardReading windows = kelvane::ReadBoardFrom(input.size(), readAt, {3, 1, 1 + input.size() % 17});
  if (!(windows.board == reading.board) || windows.problems != reading.problems) std::abort();
  std::vector<std::uint64_t> keys;
  const kelvane::BoardReading checked =
      kelvane::CheckBoard(input, [&keys](const kelvane::TrackSegment& track) { keys.push_back(KeyOf(track)); });
  std::ranges::sort(keys);
  const kelvane::BoardCheck checkedInParts = kelvane::CheckBoardInParts(input, {3, 1}, KeyOf);
  if (checked.problems != reading.problems || checkedInParts.reading.problems != reading.problems ||
      !(checkedInParts.reading.board == checked.board) || checkedInParts.freeTrackKeys != keys) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const kelvane::BoardReading reading = kelvane::ReadBoard(input);
  for (const kelvane::LineNote& note : reading.problems) {
    if (note.number == 0 || note.reason.empty()) std::abort();
  }
  CheckPartsReadAsOnePass(input, reading);
  const kelvane::MilBox extent = kelvane::BoardExtent(reading.board);
  if (!extent.Empty() && !(extent.left <= extent.right && extent.bottom <= extent.top)) std::abort();
  std::string_view rest = input;
  const kelvane::MilPoint at{Take<std::int32_t>(rest) * 1.0L, Take<std::int32_t>(rest) * 1.0L};
  kelvane::PickAt(reading.board, at, 5);
  if (!extent.Empty()) kelvane::PickAt(reading.board, extent.Middle(), 5);
  if (reading.problems.empty()) CheckInsertReadsBack(input, reading.board);
  return 0;
}

#include "autotrax/reader/BoardReader.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <thread>

#include "autotrax/reader/BoardParts.hpp"

namespace kelvane {

namespace {

// The first line that starts at or after `from` and before `limit` and may
// start a free record; none where one record or component runs over the
// whole range, which then goes to the part before. The walk begins a byte
// early (no part starts at the text's first byte but the first), in the
// line before or at its end, and passes over its rest.
std::optional<std::size_t> PartStartWithin(const BoardText& text, std::size_t from, std::size_t limit) {
  BoardLines lines(text, from - 1);
  for (lines.Advance(); !lines.AtEnd() && lines.Current().offset < limit; lines.Advance()) {
    if (MayStartFreeRecord(lines.Current().trimmed)) return lines.Current().offset;
  }
  return std::nullopt;
}

std::size_t PartCount(std::size_t size, const ReadingSplit& split) {
  const std::size_t threads = split.threads > 0 ? split.threads : std::max(1U, std::thread::hardware_concurrency());
  return std::clamp<std::size_t>(size / std::max<std::size_t>(split.smallestPart, 1), 1, threads);
}

// A part from its guessed start up to the next part's bounds, where one
// is guessed; the first part from the text's start.
struct GuessedPart {
  std::optional<std::size_t> start;
  std::optional<PartReading> read;
};

// Each part guessed and read on a thread of its own; a part that cannot
// have one, or whose reading throws, is left unread for the caller.
void ReadPartsAtOnce(const BoardText& text, const Keeping& keeping, const std::vector<std::size_t>& bounds,
                     std::vector<GuessedPart>& parts) {
  const auto read = [&](std::size_t k) {
    if (k > 0) parts[k].start = PartStartWithin(text, bounds[k], std::min(bounds[k + 1], text.size()));
    if (parts[k].start) parts[k].read = ReadBoardPart(text, keeping, {*parts[k].start, bounds[k + 1]});
  };
  std::vector<std::thread> threads;
  for (std::size_t k = 1; k < parts.size(); ++k) {
    try {
      threads.emplace_back([&, k] {
        try {
          read(k);
        } catch (const std::exception&) {
          parts[k].read.reset();
        }
      });
    } catch (const std::exception&) {
      break;
    }
  }
  std::exception_ptr error;
  try {
    read(0);
  } catch (...) {
    error = std::current_exception();
  }
  for (std::thread& thread : threads) thread.join();
  if (error) std::rethrow_exception(error);
}

// The text is shared out at bounds of about the same distance apart. The
// parts are read at once, each from a guess at where a record starts after
// its bound, up to the first free record after the next; then, in order,
// each is taken where the reading before it stopped just there, and read
// again from where it did stop otherwise. So the reading is the one of the
// whole text in one pass.
std::vector<BoardPart> ReadInParts(const BoardText& text, const Keeping& keeping, const ReadingSplit& split) {
  const std::size_t count = PartCount(text.size(), split);
  std::vector<std::size_t> bounds;
  for (std::size_t k = 0; k < count; ++k) bounds.push_back(k * text.size() / count);
  bounds.push_back(std::string_view::npos);
  std::vector<GuessedPart> guessed(count);
  guessed[0].start = 0;
  ReadPartsAtOnce(text, keeping, bounds, guessed);
  std::vector<BoardPart> parts;
  parts.push_back({std::move(*guessed[0].read), 0});
  for (std::size_t k = 1; k < count && parts.back().read.stopped; ++k) {
    const PartEnd stopped = *parts.back().read.stopped;
    const std::size_t linesBefore = parts.back().linesBefore + stopped.line - 1;
    if (!guessed[k].read || guessed[k].start != stopped.offset) {
      guessed[k].read = ReadBoardPart(text, keeping, {stopped.offset, bounds[k + 1]});
    }
    parts.push_back({std::move(*guessed[k].read), linesBefore});
  }
  return parts;
}

BoardReading ReadWhole(const BoardText& text, const ReadingSplit& split) {
  std::vector<BoardPart> parts = ReadInParts(text, {}, split);
  return JoinBoardParts(parts);
}

}  // namespace

BoardReading ReadBoard(std::string_view text) { return ReadBoardInParts(text, {}); }

BoardReading ReadBoardInParts(std::string_view text, const ReadingSplit& split) {
  return ReadWhole(BoardText(text), split);
}

BoardReading ReadBoardFrom(std::size_t size, const ReadTextAt& readAt, const ReadingSplit& split) {
  return ReadWhole(BoardText(size, readAt, split.window), split);
}

BoardReading CheckBoard(std::string_view text, const std::function<void(const TrackSegment&)>& onFreeTrack) {
  std::vector<BoardPart> parts;
  parts.push_back({ReadBoardPart(BoardText(text), {false, &onFreeTrack}), 0});
  return JoinBoardParts(parts);
}

BoardCheck CheckBoardInParts(std::string_view text, const ReadingSplit& split, FreeTrackKey keyOf) {
  std::vector<BoardPart> parts = ReadInParts(BoardText(text), {false, nullptr, keyOf}, split);
  BoardCheck check{JoinBoardParts(parts), JoinFreeTrackKeys(parts)};
  return check;
}

std::string FirstProblem(const BoardReading& reading) {
  if (reading.problems.empty()) return {};
  const LineNote& first = reading.problems.front();
  return "line " + std::to_string(first.number) + ": " + first.reason;
}

}  // namespace kelvane

#include "autotrax/reader/BoardParts.hpp"

#include <algorithm>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <utility>

namespace kelvane {

namespace {

template <typename Record>
std::size_t RecordsOf(const std::vector<BoardPart>& parts, RecordBlocks<Record> BoardRecords::*blocks) {
  std::size_t total = 0;
  for (const BoardPart& part : parts) total += (part.read.records.*blocks).size();
  return total;
}

void CountOn(LineSpan& lines, std::size_t linesBefore) {
  lines.first += linesBefore;
  lines.last += linesBefore;
}

// Each kind of record's vector is made at its whole size once, and each
// block of a part's records let go as soon as they are moved into it: a
// large board's records are held once, not twice, while the parts are
// joined. The joined vector's room beyond what has been moved into it is not
// yet touched, so it takes no memory until it is filled.
template <typename Record>
void JoinRecords(std::vector<BoardPart>& parts, RecordBlocks<Record> BoardRecords::*blocks,
                 const std::vector<int>& componentsBefore, std::vector<Record>& joined) {
  joined.reserve(RecordsOf(parts, blocks));
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::size_t linesBefore = parts[k].linesBefore;
    const int before = componentsBefore[k];
    (parts[k].read.records.*blocks).MoveInto(joined, [linesBefore, before](Record& record) {
      record.place.CountLinesOn(linesBefore);
      if (record.place.component >= 0) record.place.component += before;
    });
  }
}

// Filling a large board's vectors costs more in fresh pages than in copying,
// so each kind of record with many is joined on a thread of its own. The
// first error is thrown once every kind is done.
class RecordJoins {
 public:
  // Room for a thread for each kind, so that none is left running where
  // room for it could not be had.
  RecordJoins(std::vector<BoardPart>& parts, const std::vector<int>& componentsBefore)
      : parts_(parts), componentsBefore_(componentsBefore) {
    threads_.reserve(kKinds);
  }

  template <typename Record>
  void Join(RecordBlocks<Record> BoardRecords::*blocks, std::vector<Record>& joined) {
    const auto join = [this, blocks, &joined] { Run([&] { JoinRecords(parts_, blocks, componentsBefore_, joined); }); };
    if (RecordsOf(parts_, blocks) * sizeof(Record) < kOwnThreadFrom) {
      join();
      return;
    }
    try {
      threads_.emplace_back(join);
    } catch (const std::system_error&) {
      join();
    }
  }

  void Finish() {
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    if (error_) std::rethrow_exception(error_);
  }

 private:
  static constexpr std::size_t kKinds = 6;
  static constexpr std::size_t kOwnThreadFrom = std::size_t{1} << 20;

  void Run(const std::function<void()>& join) {
    try {
      join();
    } catch (...) {
      const std::scoped_lock lock(errorLock_);
      if (!error_) error_ = std::current_exception();
    }
  }

  std::vector<BoardPart>& parts_;
  const std::vector<int>& componentsBefore_;
  std::vector<std::thread> threads_;
  std::mutex errorLock_;
  std::exception_ptr error_;
};

template <typename Item>
void JoinSpanned(std::vector<BoardPart>& parts, std::vector<Item> Board::*items) {
  std::vector<Item>& joined = parts.front().read.reading.board.*items;
  for (std::size_t k = 1; k < parts.size(); ++k) {
    for (Item& item : parts[k].read.reading.board.*items) {
      CountOn(item.lines, parts[k].linesBefore);
      joined.push_back(std::move(item));
    }
  }
}

// Split around a pivot, each side sorted on half the threads: as fast on a
// board's hashes as a sort into a second vector, and in no more memory. A
// pivot that splits off nothing only leaves fewer threads to the rest.
void SortOnThreads(std::span<std::uint64_t> keys, unsigned threads) {
  constexpr std::size_t kFewKeys = 1 << 14;
  if (threads < 2 || keys.size() < kFewKeys) {
    std::ranges::sort(keys);
    return;
  }
  const std::uint64_t pivot = std::max(std::min(keys.front(), keys.back()),
                                       std::min(std::max(keys.front(), keys.back()), keys[keys.size() / 2]));
  const auto middle = std::partition(keys.begin(), keys.end(), [pivot](std::uint64_t key) { return key < pivot; });
  const std::span<std::uint64_t> below(keys.begin(), middle);
  const std::span<std::uint64_t> rest(middle, keys.end());
  std::optional<std::thread> other;
  try {
    other.emplace([rest, threads] { SortOnThreads(rest, threads - threads / 2); });
  } catch (const std::system_error&) {
    SortOnThreads(rest, 1);
  }
  SortOnThreads(below, threads / 2);
  if (other) other->join();
}

// Said at the first line beyond the most a board may have.
void CheckLineCount(const BoardPart& last, BoardReading& whole) {
  if (last.linesBefore + last.read.lines <= kMostBoardLines) return;
  whole.problems.push_back(
      {kMostBoardLines + 1, "beyond the " + std::to_string(kMostBoardLines) + " lines a board may have"});
}

}  // namespace

BoardReading JoinBoardParts(std::vector<BoardPart>& parts) {
  std::vector<int> componentsBefore(parts.size(), 0);
  for (std::size_t k = 1; k < parts.size(); ++k) {
    componentsBefore[k] = componentsBefore[k - 1] + static_cast<int>(parts[k - 1].read.reading.board.components.size());
  }
  BoardReading& whole = parts.front().read.reading;
  RecordJoins joins(parts, componentsBefore);
  joins.Join(&BoardRecords::tracks, whole.board.tracks);
  joins.Join(&BoardRecords::arcs, whole.board.arcs);
  joins.Join(&BoardRecords::vias, whole.board.vias);
  joins.Join(&BoardRecords::pads, whole.board.pads);
  joins.Join(&BoardRecords::fills, whole.board.fills);
  joins.Join(&BoardRecords::strings, whole.board.strings);
  joins.Finish();
  JoinSpanned(parts, &Board::components);
  JoinSpanned(parts, &Board::nets);
  for (std::size_t k = 1; k < parts.size(); ++k) {
    for (LineNote& problem : parts[k].read.reading.problems) {
      problem.number += parts[k].linesBefore;
      whole.problems.push_back(std::move(problem));
    }
  }
  const BoardPart& last = parts.back();
  if (parts.size() > 1) {
    const Board& closing = last.read.reading.board;
    whole.board.closingLine = closing.closingLine == 0 ? 0 : closing.closingLine + last.linesBefore;
    whole.board.closingOffset = closing.closingOffset;
    whole.board.lineEnd = closing.lineEnd;
  }
  CheckLineCount(last, whole);
  return std::move(whole);
}

// The keys go into one vector, each block let go once moved, and are
// sorted in place: a board's keys are held once, not beside sorted copies.
std::vector<std::uint64_t> JoinFreeTrackKeys(std::vector<BoardPart>& parts) {
  std::size_t total = 0;
  for (const BoardPart& part : parts) total += part.read.freeTrackKeys.size();
  std::vector<std::uint64_t> keys;
  keys.reserve(total);
  for (BoardPart& part : parts) part.read.freeTrackKeys.MoveInto(keys, [](std::uint64_t) {});
  SortOnThreads(keys, static_cast<unsigned>(parts.size()));
  return keys;
}

}  // namespace kelvane

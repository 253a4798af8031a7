#include "autotrax/reader/BoardParts.hpp"

#include <iterator>
#include <utility>

namespace kelvane {

namespace {

void CountOn(LineSpan& lines, std::size_t linesBefore) {
  lines.first += linesBefore;
  lines.last += linesBefore;
}

// Each kind of record's vector is made at its whole size once, and each
// part's records are let go as soon as they are moved into it: a large
// board's records are held once, not twice, while the parts are joined. The
// joined vector's room beyond what has been moved into it is not yet
// touched, so it takes no memory until it is filled.
template <typename Record>
void JoinRecords(std::vector<BoardPart>& parts, std::vector<Record> Board::*records,
                 const std::vector<int>& componentsBefore) {
  std::size_t total = 0;
  for (const BoardPart& part : parts) total += (part.reading.board.*records).size();
  std::vector<Record>& joined = parts.front().reading.board.*records;
  joined.reserve(total);
  for (std::size_t k = 1; k < parts.size(); ++k) {
    std::vector<Record>& own = parts[k].reading.board.*records;
    for (Record& record : own) {
      CountOn(record.place.lines, parts[k].linesBefore);
      if (record.place.component >= 0) record.place.component += componentsBefore[k];
    }
    joined.insert(joined.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    std::vector<Record>().swap(own);
  }
}

template <typename Item>
void JoinSpanned(std::vector<BoardPart>& parts, std::vector<Item> Board::*items) {
  std::vector<Item>& joined = parts.front().reading.board.*items;
  for (std::size_t k = 1; k < parts.size(); ++k) {
    for (Item& item : parts[k].reading.board.*items) {
      CountOn(item.lines, parts[k].linesBefore);
      joined.push_back(std::move(item));
    }
  }
}

}  // namespace

BoardReading JoinBoardParts(std::vector<BoardPart> parts) {
  std::vector<int> componentsBefore(parts.size(), 0);
  for (std::size_t k = 1; k < parts.size(); ++k) {
    componentsBefore[k] = componentsBefore[k - 1] + static_cast<int>(parts[k - 1].reading.board.components.size());
  }
  JoinRecords(parts, &Board::tracks, componentsBefore);
  JoinRecords(parts, &Board::arcs, componentsBefore);
  JoinRecords(parts, &Board::vias, componentsBefore);
  JoinRecords(parts, &Board::pads, componentsBefore);
  JoinRecords(parts, &Board::fills, componentsBefore);
  JoinRecords(parts, &Board::strings, componentsBefore);
  JoinSpanned(parts, &Board::components);
  JoinSpanned(parts, &Board::nets);
  BoardReading& whole = parts.front().reading;
  for (std::size_t k = 1; k < parts.size(); ++k) {
    for (LineNote& problem : parts[k].reading.problems) {
      problem.number += parts[k].linesBefore;
      whole.problems.push_back(std::move(problem));
    }
  }
  const BoardPart& last = parts.back();
  if (parts.size() > 1) {
    whole.board.closingLine =
        last.reading.board.closingLine == 0 ? 0 : last.reading.board.closingLine + last.linesBefore;
    whole.board.closingOffset = last.reading.board.closingOffset;
    whole.board.lineEnd = last.reading.board.lineEnd;
  }
  return std::move(whole);
}

}  // namespace kelvane

#include "autotrax/editing/TrackEndEdit.hpp"

#include <algorithm>
#include <stdexcept>

#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/model/TextLines.hpp"

namespace kelvane {

namespace {

// The lines of those numbers, in ascending order, counted as the board
// reader counts them: one pass over the text for all of them.
std::vector<std::string_view> LinesNumbered(std::string_view text, const std::vector<std::size_t>& wanted) {
  TextLines lines(WithoutDosEndOfFile(text));
  std::vector<std::string_view> found;
  std::string_view line;
  std::size_t number = 0;
  while (found.size() < wanted.size() && lines.Next(line, number)) {
    while (found.size() < wanted.size() && wanted[found.size()] == number) found.push_back(line);
  }
  if (found.size() < wanted.size()) {
    throw std::out_of_range("the board has no line " + std::to_string(wanted[found.size()]));
  }
  return found;
}

// Where each blank-separated word of the line stands.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < line.size();) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    const std::string_view word = FirstWord(line.substr(at));
    words.push_back(word);
    at += word.size();
  }
  return words;
}

}  // namespace

std::vector<TextEdit> MoveTrackEnd(std::string_view text, const LineSpan& lines, TrackEnd end, const BoardPoint& to) {
  return MoveTrackEnds(text, {{lines, end, to}});
}

std::vector<TextEdit> MoveTrackEnds(std::string_view text, std::vector<TrackEndChange> changes) {
  std::ranges::sort(changes, {}, [](const TrackEndChange& change) { return change.lines.last; });
  std::vector<std::size_t> numbers;
  for (const TrackEndChange& change : changes) numbers.push_back(change.lines.last);
  const std::vector<std::string_view> data = LinesNumbered(text, numbers);
  const auto offsetOf = [&text](std::string_view word) { return static_cast<std::size_t>(word.data() - text.data()); };
  std::vector<TextEdit> edits;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const TrackEndChange& change = changes[i];
    std::vector<std::string_view> words = Words(data[i]);
    // On the keyword's own line the numbers come after it.
    if (change.lines.first == change.lines.last && !words.empty()) words.erase(words.begin());
    const std::size_t first = change.end == TrackEnd::First ? 0 : 2;
    if (words.size() < first + 2) throw std::invalid_argument("not a track's data line");
    edits.push_back({offsetOf(words[first]), words[first].size(), std::to_string(change.to.x)});
    edits.push_back({offsetOf(words[first + 1]), words[first + 1].size(), std::to_string(change.to.y)});
  }
  return edits;
}

void MoveTrackEnd(Board& board, const TrackEndMove& move) {
  BoardTrack& track = board.tracks.at(move.track);
  (move.end == TrackEnd::First ? track.x1 : track.x2) = move.to.x;
  (move.end == TrackEnd::First ? track.y1 : track.y2) = move.to.y;
}

}  // namespace kelvane

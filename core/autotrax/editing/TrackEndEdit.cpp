#include "autotrax/editing/TrackEndEdit.hpp"

#include <stdexcept>

#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/model/TextLines.hpp"

namespace kelvane {

namespace {

// The line of that number, counted as the board reader counts them.
std::string_view LineNumbered(std::string_view text, std::size_t wanted) {
  TextLines lines(WithoutDosEndOfFile(text));
  std::string_view line;
  std::size_t number = 0;
  while (lines.Next(line, number)) {
    if (number == wanted) return line;
  }
  throw std::out_of_range("the board has no line " + std::to_string(wanted));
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
  const std::string_view data = LineNumbered(text, lines.last);
  std::vector<std::string_view> words = Words(data);
  // On the keyword's own line the numbers come after it.
  if (lines.first == lines.last && !words.empty()) words.erase(words.begin());
  const std::size_t first = end == TrackEnd::First ? 0 : 2;
  if (words.size() < first + 2) throw std::invalid_argument("not a track's data line");
  const auto offsetOf = [&text](std::string_view word) { return static_cast<std::size_t>(word.data() - text.data()); };
  return {{offsetOf(words[first]), words[first].size(), std::to_string(to.x)},
          {offsetOf(words[first + 1]), words[first + 1].size(), std::to_string(to.y)}};
}

void MoveTrackEnd(Board& board, const TrackEndMove& move) {
  BoardTrack& track = board.tracks.at(move.track);
  (move.end == TrackEnd::First ? track.x1 : track.x2) = move.to.x;
  (move.end == TrackEnd::First ? track.y1 : track.y2) = move.to.y;
}

}  // namespace kelvane

#pragma once

#include <cstddef>
#include <string_view>

namespace kelvane {

// Walks a text line by line. Lines end in LF or CR LF; a final line break
// starts no further line, and an empty text has no lines.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text), done_(text.empty()) {}

  // The next line without its line end, and its number counted from 1;
  // false after the last line. Inline, as these below, since a board reader
  // calls them for each of millions of lines.
  bool Next(std::string_view& line, std::size_t& number) {
    if (done_) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    number = ++count_;
    if (end == std::string_view::npos) {
      done_ = true;
    } else {
      rest_.remove_prefix(end + 1);
      done_ = rest_.empty();
    }
    return true;
  }

 private:
  std::string_view rest_;
  bool done_;
  std::size_t count_ = 0;
};

// Spaces, tabs and a CR left by a CR LF line end.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

inline std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

// The line up to its first blank.
inline std::string_view FirstWord(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return line.substr(0, end);
}

}  // namespace kelvane

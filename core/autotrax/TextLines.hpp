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
  // false after the last line.
  bool Next(std::string_view& line, std::size_t& number);

 private:
  std::string_view rest_;
  bool done_;
  std::size_t count_ = 0;
};

// Spaces, tabs and a CR left by a CR LF line end.
bool IsBlank(char c);
std::string_view Trimmed(std::string_view line);
// The line up to its first blank.
std::string_view FirstWord(std::string_view line);

}  // namespace kelvane

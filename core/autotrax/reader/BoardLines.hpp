#pragma once

// A board's text as its reader walks it, line by line: in memory, or read
// from a file a window at a time, so that a large board's bytes are never
// all held at once.

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace kelvane {

// Fills `into` with the text's bytes from `offset` on and tells how many it
// gave: fewer than asked only at the text's end. Called from several threads
// at once.
using ReadTextAt = std::function<std::size_t(std::size_t offset, std::span<char> into)>;

class BoardText {
 public:
  explicit BoardText(std::string_view text);
  // A text of `size` bytes read through `readAt`, `window` bytes at a time.
  BoardText(std::size_t size, ReadTextAt readAt, std::size_t window);

  // Its bytes before any DOS end-of-file bytes at its end.
  std::size_t size() const { return size_; }
  bool InMemory() const { return !readAt_; }
  std::string_view Memory() const { return memory_; }
  std::size_t Read(std::size_t offset, std::span<char> into) const { return readAt_(offset, into); }
  std::size_t Window() const { return window_; }

 private:
  std::string_view memory_;
  ReadTextAt readAt_;
  std::size_t window_ = 0;
  std::size_t size_ = 0;
};

struct BoardLine {
  std::string_view raw;      // without its line end
  std::string_view trimmed;  // without surrounding blanks
  std::size_t number = 0;    // counted from 1 at the first line walked
  std::size_t offset = 0;    // of its first byte in the text
  bool afterCrLf = false;    // the bytes just before it are CR LF
};

// The lines of a text one at a time, from a line's first byte on: a board of
// millions of lines is read without a table of them. Lines end in LF or
// CR LF; a final line break starts no further line.
class BoardLines {
 public:
  BoardLines(const BoardText& text, std::size_t start);

  bool AtEnd() const { return atEnd_; }
  // The line walked to, or the last at the end. Its views hold until the
  // walk moves on or looks ahead.
  const BoardLine& Current() const { return current_; }
  void Advance();
  void SkipToEnd() {
    while (!atEnd_) Advance();
  }
  // Whether the text ends within `more` lines after the current one.
  bool EndsWithin(std::size_t more);
  // The number of the text's last line, 1 for a text of none; looked for
  // only where few lines are left, at the end or in a record cut short.
  std::size_t LastNumber();

 private:
  // The line from `at` and the offset after it, false at the text's end;
  // bytes from `keepFrom` on are kept should more be read.
  bool ReadLine(std::size_t at, std::size_t keepFrom, BoardLine& line, std::size_t& next);
  // More of the text after the window, kept from `keepFrom` on; false where
  // there is no more.
  bool More(std::size_t keepFrom);

  const BoardText* text_;
  std::unique_ptr<char[]> buffer_;  // a file's window
  std::size_t room_ = 0;
  std::string_view window_;  // the text's bytes from windowStart_ on
  std::size_t windowStart_ = 0;
  std::size_t end_;  // the text's, earlier where a file turns out shorter
  std::size_t next_;
  bool nextAfterCrLf_ = false;
  std::size_t count_ = 0;
  BoardLine current_;
  bool atEnd_ = false;
};

}  // namespace kelvane

#include "autotrax/reader/BoardLines.hpp"

#include <algorithm>
#include <cstring>

#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/model/TextLines.hpp"

namespace kelvane {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Room for the CR LF before a walk's first line and a byte of it.
constexpr std::size_t kSmallestWindow = kCrLf.size() + 1;

// The text's end before the DOS end-of-file bytes after its last line, read
// from its end a window at a time.
std::size_t EndBeforeDosEndOfFile(std::size_t size, const ReadTextAt& readAt, std::size_t window) {
  const std::unique_ptr<char[]> piece = std::make_unique_for_overwrite<char[]>(window);
  for (std::size_t end = size; end > 0;) {
    const std::size_t from = end - std::min(end, window);
    const std::size_t read = readAt(from, {piece.get(), end - from});
    std::size_t kept = read;
    while (kept > 0 && piece[kept - 1] == kDosEndOfFile) --kept;
    // A file that turned out shorter ends where its bytes do.
    if (kept > 0 || read < end - from) return from + kept;
    end = from;
  }
  return 0;
}

}  // namespace

BoardText::BoardText(std::string_view text) : memory_(text), size_(WithoutDosEndOfFile(text).size()) {}

BoardText::BoardText(std::size_t size, ReadTextAt readAt, std::size_t window)
    : readAt_(std::move(readAt)), window_(std::max(window, kSmallestWindow)) {
  size_ = EndBeforeDosEndOfFile(size, readAt_, window_);
}

// A file's window starts two bytes early, to know whether the first line
// follows a CR LF.
BoardLines::BoardLines(const BoardText& text, std::size_t start)
    : text_(&text), end_(text.size()), next_(std::min(start, text.size())) {
  if (text.InMemory()) {
    window_ = text.Memory().substr(0, end_);
  } else {
    room_ = text.Window();
    buffer_ = std::make_unique_for_overwrite<char[]>(room_);
    windowStart_ = next_ - std::min<std::size_t>(next_, kCrLf.size());
    window_ = {buffer_.get(), 0};
    More(windowStart_);
  }
  const std::size_t before = next_ - windowStart_;
  nextAfterCrLf_ = before >= kCrLf.size() && window_.substr(before - kCrLf.size(), kCrLf.size()) == kCrLf;
  Advance();
}

void BoardLines::Advance() {
  BoardLine line;
  std::size_t next = 0;
  if (!ReadLine(next_, next_, line, next)) {
    atEnd_ = true;
    return;
  }
  line.number = ++count_;
  line.afterCrLf = nextAfterCrLf_;
  // A CR came off the line before its LF.
  nextAfterCrLf_ = next - line.offset > line.raw.size() + 1;
  current_ = line;
  next_ = next;
}

bool BoardLines::EndsWithin(std::size_t more) {
  BoardLine line;
  for (std::size_t at = next_, i = 0; i < more; ++i) {
    if (!ReadLine(at, current_.offset, line, at)) return true;
  }
  return false;
}

std::size_t BoardLines::LastNumber() {
  std::size_t number = current_.number;
  BoardLine line;
  for (std::size_t at = next_; ReadLine(at, current_.offset, line, at);) ++number;
  return number == 0 ? 1 : number;
}

bool BoardLines::ReadLine(std::size_t at, std::size_t keepFrom, BoardLine& line, std::size_t& next) {
  if (at >= end_) return false;
  for (;;) {
    const std::size_t from = at - windowStart_;
    const std::size_t lineEnd = window_.find('\n', from);
    if (lineEnd != std::string_view::npos) {
      line.raw = window_.substr(from, lineEnd - from);
      next = windowStart_ + lineEnd + 1;
      break;
    }
    if (!More(keepFrom)) {
      if (at >= end_) return false;  // a file that turned out to end here
      line.raw = window_.substr(at - windowStart_);
      next = end_;
      break;
    }
  }
  if (line.raw.ends_with('\r')) line.raw.remove_suffix(1);
  line.trimmed = Trimmed(line.raw);
  line.offset = at;
  return true;
}

// The kept bytes go to the window's start, which grows to twice its room
// where they fill more than half of it: a line longer than the window is
// read whole all the same.
bool BoardLines::More(std::size_t keepFrom) {
  const std::size_t windowEnd = windowStart_ + window_.size();
  if (windowEnd >= end_) return false;
  const std::size_t kept = windowEnd - keepFrom;
  const std::size_t rawAt = current_.offset - keepFrom;
  const std::size_t trimmedAt = static_cast<std::size_t>(current_.trimmed.data() - current_.raw.data());
  if (2 * kept > room_) {
    room_ *= 2;
    std::unique_ptr<char[]> grown = std::make_unique_for_overwrite<char[]>(room_);
    std::memcpy(grown.get(), window_.data() + (keepFrom - windowStart_), kept);
    buffer_ = std::move(grown);
  } else {
    std::memmove(buffer_.get(), window_.data() + (keepFrom - windowStart_), kept);
  }
  const std::size_t got = text_->Read(windowEnd, {buffer_.get() + kept, std::min(room_ - kept, end_ - windowEnd)});
  windowStart_ = keepFrom;
  window_ = {buffer_.get(), kept + got};
  if (current_.number > 0 && current_.offset >= keepFrom) {
    current_.raw = window_.substr(rawAt, current_.raw.size());
    current_.trimmed = current_.raw.substr(trimmedAt, current_.trimmed.size());
  }
  if (got == 0) end_ = windowEnd;
  return got > 0;
}

}  // namespace kelvane

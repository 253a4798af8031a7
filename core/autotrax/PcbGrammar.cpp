#include "autotrax/PcbGrammar.hpp"

#include <charconv>

#include "autotrax/TextLines.hpp"

namespace kelvane {

std::optional<int> OpeningVersion(std::string_view trimmedLine) {
  if (trimmedLine == kPcbOpeningLine) return 4;
  if (trimmedLine == kEasytraxOpeningLine) return 5;
  return std::nullopt;
}

std::string_view WithoutDosEndOfFile(std::string_view text) {
  while (text.ends_with(kDosEndOfFile)) text.remove_suffix(1);
  return text;
}

bool DataNumbers::Add(std::int64_t value, bool saturated) {
  if (count_ == kMost) return false;
  values_[count_++] = value;
  saturated_ = saturated_ || saturated;
  return true;
}

std::optional<DataNumbers> ReadDataNumbers(std::string_view line) {
  DataNumbers numbers;
  for (line = Trimmed(line); !line.empty(); line = Trimmed(line)) {
    const std::string_view word = FirstWord(line);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    const bool saturated = error == std::errc::result_out_of_range;
    if (saturated) value = word.starts_with('-') ? INT64_MIN : INT64_MAX;
    else if (error != std::errc()) return std::nullopt;
    if (end != word.data() + word.size() || !numbers.Add(value, saturated)) return std::nullopt;
    line.remove_prefix(word.size());
  }
  return numbers;
}

bool HasCrInside(std::string_view trimmedLine) { return trimmedLine.find('\r') != std::string_view::npos; }

std::string_view UnreadableReason(bool crInside, std::string_view reason) {
  return crInside ? "lines end in CR only" : reason;
}

std::string QuotedLine(std::string_view line) { return std::string("\"").append(line).append("\""); }

std::string NoOpeningLine() { return std::string("no opening line ").append(QuotedLine(kPcbOpeningLine)); }

std::string NoClosingLine() { return std::string("no closing line ").append(QuotedLine(kPcbClosingLine)); }

std::string AfterClosingLine() { return std::string("after the closing line ").append(QuotedLine(kPcbClosingLine)); }

}  // namespace kelvane

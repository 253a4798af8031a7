#include "autotrax/model/PcbGrammar.hpp"

#include "autotrax/model/TextLines.hpp"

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

namespace {

// A run of no more digits than this lies within 63 bits.
constexpr std::ptrdiff_t kSafeDigits = 18;

// The digits' value, or `limit` where it lies beyond.
std::uint64_t CheckedMagnitude(const char* digits, const char* end, std::uint64_t limit, bool& saturated) {
  std::uint64_t magnitude = 0;
  for (; digits != end; ++digits) {
    const auto digit = static_cast<std::uint64_t>(*digits - '0');
    if (magnitude > (limit - digit) / 10) {
      saturated = true;
      return limit;
    }
    magnitude = magnitude * 10 + digit;
  }
  return magnitude;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds the integer of the word starting at `at`, as std::from_chars reads
// one: an optional "-" and at least one digit, saturated beyond 64 bits;
// false when the word holds anything else or there is no room. `at` is left
// after the word. Only a long run of digits is checked against the limit
// digit by digit; a shorter one cannot reach it. (Eight digits at a time
// through one 64-bit word measured slower on boards' short numbers.)
bool ReadWord(const char*& at, const char* end, DataNumbers& numbers) {
  const bool negative = *at == '-';
  if (negative) ++at;
  const char* const digits = at;
  std::uint64_t magnitude = 0;
  for (; at != end && IsDigit(*at); ++at) magnitude = magnitude * 10 + static_cast<std::uint64_t>(*at - '0');
  if (at == digits || (at != end && !IsBlank(*at))) return false;
  bool saturated = false;
  if (at - digits > kSafeDigits) {
    magnitude = CheckedMagnitude(digits, at, negative ? std::uint64_t{1} << 63 : INT64_MAX, saturated);
  }
  return numbers.Add(static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude), saturated);
}

}  // namespace

// One pass over the line's bytes: a board has a data line for each record.
std::optional<DataNumbers> ReadDataNumbers(std::string_view line) {
  DataNumbers numbers;
  const char* at = line.data();
  const char* const end = at + line.size();
  for (;;) {
    while (at != end && IsBlank(*at)) ++at;
    if (at == end) return numbers;
    if (!ReadWord(at, end, numbers)) return std::nullopt;
  }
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

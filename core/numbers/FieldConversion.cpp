#include "numbers/FieldConversion.hpp"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kelvane {

namespace {

// What a scan found: the value of the leading number (if it has one in range)
// and whether that number is the whole text.
template <typename T>
struct Scanned {
  std::optional<T> value;
  bool whole = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

bool IsSign(std::string_view text, std::size_t pos) {
  return pos < text.size() && (text[pos] == '+' || text[pos] == '-');
}

// The end of the longest real number starting at `start`, or npos if there is
// none (no digit in the mantissa).
std::size_t RealNumberEnd(std::string_view text, std::size_t start) {
  std::size_t pos = IsSign(text, start) ? start + 1 : start;
  const std::size_t integerEnd = SkipDigits(text, pos);
  std::size_t digits = integerEnd - pos;
  pos = integerEnd;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, pos + 1);
    digits += fractionEnd - (pos + 1);
    pos = fractionEnd;
  }
  if (digits == 0) return std::string_view::npos;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    const std::size_t exponentStart = IsSign(text, pos + 1) ? pos + 2 : pos + 1;
    const std::size_t exponentEnd = SkipDigits(text, exponentStart);
    if (exponentEnd > exponentStart) pos = exponentEnd;
  }
  return pos;
}

// Decimal to nearest extended, through the C library in the "C" locale so that
// the user's regional settings never change the decimal point. The text has
// already been checked against our grammar, so no hex, inf or nan reaches it.
std::optional<Extended> DecimalToExtended(std::string_view number) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string terminated(number);
  errno = 0;
  const Extended value = strtold_l(terminated.c_str(), nullptr, cLocale);
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value;  // an underflow is merely inexact: the nearest tiny value or 0
}

Scanned<Extended> ScanReal(std::string_view text) {
  const std::size_t start = SkipBlanks(text);
  const std::size_t end = RealNumberEnd(text, start);
  if (end == std::string_view::npos) return {};
  return {DecimalToExtended(text.substr(start, end - start)), end == text.size()};
}

struct DigitRun {
  std::size_t end = 0;
  std::size_t count = 0;
  std::uint64_t value = 0;  // saturated once beyond any 32-bit reading
};

DigitRun ScanDigits(std::string_view text, std::size_t pos, int base) {
  constexpr std::uint64_t kSaturation = std::uint64_t{1} << 40;
  DigitRun run;
  run.end = pos;
  while (run.end < text.size()) {
    const int digit = DigitValue(text[run.end]);
    if (digit < 0 || digit >= base) break;
    if (run.value < kSaturation) run.value = run.value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    ++run.count;
    ++run.end;
  }
  return run;
}

// Length of the hexadecimal introducer at pos ("$", "x", "X", "0x", "0X"), or 0.
std::size_t HexPrefixLength(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const char c = text[pos];
  if (c == '$' || c == 'x' || c == 'X') return 1;
  if (c == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) return 2;
  return 0;
}

Scanned<std::int32_t> ScanHex(std::string_view text, std::size_t digitsStart) {
  const DigitRun run = ScanDigits(text, digitsStart, 16);
  if (run.count == 0) return {};  // "0x" alone reads as 0 either way
  const bool whole = run.end == text.size();
  if (run.count > 8) return {std::nullopt, whole};
  return {static_cast<std::int32_t>(static_cast<std::uint32_t>(run.value)), whole};
}

Scanned<std::int32_t> ScanDecimal(std::string_view text, std::size_t pos) {
  const bool negative = pos < text.size() && text[pos] == '-';
  if (IsSign(text, pos)) ++pos;
  const DigitRun run = ScanDigits(text, pos, 10);
  if (run.count == 0) return {};
  const bool whole = run.end == text.size();
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (run.value > limit) return {std::nullopt, whole};
  const std::int64_t value = negative ? -static_cast<std::int64_t>(run.value) : static_cast<std::int64_t>(run.value);
  return {static_cast<std::int32_t>(value), whole};
}

Scanned<std::int32_t> ScanInteger(std::string_view text) {
  const std::size_t start = SkipBlanks(text);
  const std::size_t prefix = HexPrefixLength(text, start);
  return prefix > 0 ? ScanHex(text, start + prefix) : ScanDecimal(text, start);
}

template <typename T>
T Lenient(const Scanned<T>& scanned) {
  return scanned.value.value_or(T{0});
}

template <typename T>
std::optional<T> Strict(const Scanned<T>& scanned) {
  return scanned.whole ? scanned.value : std::nullopt;
}

}  // namespace

Extended TextToExtended(std::string_view text) { return Lenient(ScanReal(text)); }
std::int32_t TextToInt32(std::string_view text) { return Lenient(ScanInteger(text)); }
std::optional<Extended> StrictTextToExtended(std::string_view text) { return Strict(ScanReal(text)); }
std::optional<std::int32_t> StrictTextToInt32(std::string_view text) { return Strict(ScanInteger(text)); }

}  // namespace kelvane

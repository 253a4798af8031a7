#include "kicad/KiCadText.hpp"

#include <charconv>
#include <cstdio>

#include "numbers/ExtendedArithmetic.hpp"

namespace kelvane {

namespace {

// KiCad clamps what lies beyond its range, which would fold the arc onto
// the sheet's edge: such a length is refused.
std::int64_t WithinKiCad(std::int64_t nanometres, std::int64_t most) {
  if (nanometres < -most || nanometres > most) throw KiCadRangeError(Millimetres(nanometres), Millimetres(most));
  return nanometres;
}

std::int64_t RoundedNanometres(Extended mils) { return RoundToInt64(CheckedMultiply(mils, kNanometresPerMil)); }

std::int64_t CoordinateOf(Extended mils) {
  return WithinKiCad(RoundedNanometres(mils), kKiCadMostCoordinateNanometres);
}

}  // namespace

std::int64_t NanometresOf(Extended mils) { return WithinKiCad(RoundedNanometres(mils), kKiCadMostNanometres); }

NanometrePoint KiCadPointOf(const MilPoint& mils) { return {CoordinateOf(mils.x), CoordinateOf(-mils.y)}; }

char* WriteMillimetres(char* out, std::int64_t nanometres) {
  constexpr std::uint64_t kPerMillimetre = 1000000;
  constexpr int kDecimals = 6;
  const bool negative = nanometres < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(nanometres) : static_cast<std::uint64_t>(nanometres);
  if (negative) *out++ = '-';
  out = std::to_chars(out, out + kMostMillimetreCharacters, magnitude / kPerMillimetre).ptr;
  std::uint64_t fraction = magnitude % kPerMillimetre;
  if (fraction == 0) return out;
  int digits = kDecimals;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  *out++ = '.';
  for (int k = digits - 1; k >= 0; --k) {
    out[k] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  return out + digits;
}

void AppendMillimetres(std::string& text, std::int64_t nanometres) {
  char digits[kMostMillimetreCharacters];
  text.append(digits, WriteMillimetres(digits, nanometres));
}

std::string Millimetres(std::int64_t nanometres) {
  std::string text;
  AppendMillimetres(text, nanometres);
  return text;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The continuation bytes a lead byte takes, and the least code point
    // that needs them (so that no overlong form passes).
    const int more = lead < 0x80                    ? 0
                     : lead >= 0xC2 && lead <= 0xDF ? 1
                     : lead >= 0xE0 && lead <= 0xEF ? 2
                     : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                    : -1;
    if (more < 0 || text.size() - i <= static_cast<std::size_t>(more)) return false;
    char32_t code = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

std::string QuotedForKiCad(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[5];
          std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(c));
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

}  // namespace kelvane

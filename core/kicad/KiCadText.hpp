#pragma once

// How a KiCad board spells its numbers and names: lengths in exact
// millimetres from whole nanometres, within the 32 bits KiCad keeps, and
// names as quoted UTF-8.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "numbers/Extended.hpp"
#include "pcb/Point.hpp"

namespace kelvane {

inline constexpr std::int64_t kNanometresPerMil = 25400;
// The longest length KiCad keeps, in 32-bit nanometres: 2147.483647 mm.
inline constexpr std::int64_t kKiCadMostNanometres = 2147483647;
// The farthest from the origin a KiCad coordinate reaches: KiCad 6 (pcbnew
// 6.0.11, as measured) clamps X and Y beyond 1518.485687 mm without a word,
// which would move a point and change a true arc's sweep.
inline constexpr std::int64_t kKiCadMostCoordinateNanometres = 1518485687;

// An arc that reaches beyond what KiCad holds; what() says how far in
// English, and the two lengths in millimetres are kept for a front end that
// says it in a language of its own.
class KiCadRangeError : public std::runtime_error {
 public:
  KiCadRangeError(const std::string& reach, const std::string& most)
      : std::runtime_error("the arc reaches " + reach + " mm, beyond the " + most + " mm that KiCad holds"),
        reach_(reach),
        most_(most) {}

  const std::string& reach() const noexcept { return reach_; }
  const std::string& most() const noexcept { return most_; }

 private:
  std::string reach_;
  std::string most_;
};

// A shape so small that every point of it rounds to the same nanometre
// point: the board would hold nothing.
class KiCadEmptyError : public std::runtime_error {
 public:
  KiCadEmptyError()
      : std::runtime_error(
            "every point rounds to the same nanometre point, so the KiCad board would hold nothing; nothing was "
            "written") {}
};

// Mils times 25400, rounded half to even to whole nanometres; throws
// KiCadRangeError beyond what KiCad holds, FloatingPointError beyond 64 bits.
std::int64_t NanometresOf(Extended mils);

// A point of ours on a KiCad board, whose Y grows down: Y is negated, so
// that the arc looks as it does here. Throws KiCadRangeError for a
// coordinate beyond what KiCad keeps as it is.
NanometrePoint KiCadPointOf(const MilPoint& mils);

// "25.4", "-0.000001", "0": nanometres as millimetres, exactly.
std::string Millimetres(std::int64_t nanometres);

// The most characters Millimetres makes: "-9223372036854.775808".
inline constexpr std::size_t kMostMillimetreCharacters = 21;

// The same characters written at `out`, which has room for
// kMostMillimetreCharacters, with no string made; gives their end.
char* WriteMillimetres(char* out, std::int64_t nanometres);

// The same appended to `text`.
void AppendMillimetres(std::string& text, std::int64_t nanometres);

// Whether the text is valid UTF-8, as KiCad's names must be.
bool IsValidUtf8(std::string_view text);

// A string as KiCad reads it back: quoted, with \, " and control characters
// escaped.
std::string QuotedForKiCad(std::string_view text);

}  // namespace kelvane

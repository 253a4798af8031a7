#pragma once

// Conversion of the parameter fields' texts to numbers. The grammar is fixed and
// never depends on the locale: the decimal point is always ".", no grouping.
//
// Real: blanks, [+|-], digits with at most one ".", [e|E [+|-] digits].
// Integer: blanks, then [+|-] decimal digits, or with no sign a hexadecimal
// number introduced by "$", "x", "X", "0x" or "0X" (up to 8 digits, taken as a
// 32-bit pattern). Blanks are space characters only.
//
// The lenient conversions never report a malformed text: they yield the value
// of the number the text begins with, and 0 when it begins with none or that
// number is out of range. The strict checks say whether a text is a number in
// full and within range; where one accepts a text, the lenient conversion
// yields exactly its value.

#include <cstdint>
#include <optional>
#include <string_view>

#include "numbers/Extended.hpp"

namespace kelvane {

Extended TextToExtended(std::string_view text);
std::int32_t TextToInt32(std::string_view text);

std::optional<Extended> StrictTextToExtended(std::string_view text);
std::optional<std::int32_t> StrictTextToInt32(std::string_view text);

}  // namespace kelvane

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "numbers/FieldConversion.hpp"

namespace kelvane {
namespace {

struct RealCase {
  std::string text;
  Extended lenient;
  bool strict;  // a number in full and within range
  friend void PrintTo(const RealCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class RealConversion : public testing::TestWithParam<RealCase> {};

TEST_P(RealConversion, LenientValueAndStrictCheck) {
  const RealCase& c = GetParam();
  EXPECT_EQ(TextToExtended(c.text), c.lenient);
  const std::optional<Extended> strict = StrictTextToExtended(c.text);
  EXPECT_EQ(strict.has_value(), c.strict);
  if (strict) {
    EXPECT_EQ(*strict, c.lenient);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RealConversion,
    testing::Values(RealCase{"1000", 1000, true}, RealCase{"1e3", 1000, true}, RealCase{"1E+3", 1000, true},
                    RealCase{"1e-2", 0.01L, true}, RealCase{".5", 0.5L, true}, RealCase{"-.5", -0.5L, true},
                    RealCase{"5.", 5, true}, RealCase{"5.e1", 50, true}, RealCase{"+5", 5, true},
                    RealCase{"-200", -200, true}, RealCase{"   12", 12, true},
                    // Extended, not double: 1e-19 above one half survives.
                    RealCase{"0.50000000000000000010", 0.50000000000000000010L, true},
                    RealCase{"1.18973149535723176502e+4932", std::numeric_limits<Extended>::max(), true},
                    RealCase{"1e-5000", 0, true},  // underflow is only inexact
                    RealCase{"1e5000", 0, false}, RealCase{"-1e5000", 0, false}, RealCase{"", 0, false},
                    RealCase{"X offset -in 1/1000s", 0, false}, RealCase{"Start degrees", 0, false},
                    RealCase{"-", 0, false}, RealCase{".", 0, false}, RealCase{"-.e5", 0, false},
                    RealCase{"e5", 0, false}, RealCase{"\t12", 0, false}, RealCase{"inf", 0, false},
                    RealCase{"-infinity", 0, false}, RealCase{"nan", 0, false}, RealCase{"0x1p3", 0, false},
                    RealCase{"1,5", 1, false}, RealCase{"1 000", 1, false}, RealCase{"12 ", 12, false},
                    RealCase{"1e", 1, false}, RealCase{"1e+", 1, false}, RealCase{"2.5.1", 2.5L, false},
                    RealCase{"12abc", 12, false}));

struct IntegerCase {
  std::string text;
  std::int32_t lenient;
  bool strict;
  friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class IntegerConversion : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerConversion, LenientValueAndStrictCheck) {
  const IntegerCase& c = GetParam();
  EXPECT_EQ(TextToInt32(c.text), c.lenient);
  const std::optional<std::int32_t> strict = StrictTextToInt32(c.text);
  EXPECT_EQ(strict.has_value(), c.strict);
  if (strict) {
    EXPECT_EQ(*strict, c.lenient);
  }
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerConversion,
    testing::Values(IntegerCase{"8", 8, true}, IntegerCase{"+7", 7, true}, IntegerCase{"-1", -1, true},
                    IntegerCase{"007", 7, true}, IntegerCase{"  8", 8, true}, IntegerCase{"2147483647", kMax, true},
                    IntegerCase{"-2147483648", kMin, true}, IntegerCase{"$10", 16, true}, IntegerCase{"x10", 16, true},
                    IntegerCase{"X1f", 31, true}, IntegerCase{"0x10", 16, true}, IntegerCase{"0XaB", 171, true},
                    IntegerCase{"$FFFFFFFF", -1, true}, IntegerCase{"$80000000", kMin, true},
                    IntegerCase{"$7fffffff", kMax, true}, IntegerCase{"$100000000", 0, false},
                    IntegerCase{"2147483648", 0, false}, IntegerCase{"-2147483649", 0, false},
                    IntegerCase{"-21474836480", 0, false}, IntegerCase{"21474836470", 0, false},
                    IntegerCase{"99999999999999999999999", 0, false},
                    // 2^32 + 1 and 2^64 + 1, which a wrapping reader would take for 1.
                    IntegerCase{"4294967297", 0, false}, IntegerCase{"18446744073709551617", 0, false},
                    IntegerCase{"-18446744073709551617", 0, false}, IntegerCase{"-$10", 0, false},
                    IntegerCase{"+$10", 0, false}, IntegerCase{"$", 0, false}, IntegerCase{"0x", 0, false},
                    IntegerCase{"", 0, false}, IntegerCase{"Number of points", 0, false},
                    IntegerCase{"Line Width in 1/1000s", 0, false}, IntegerCase{"\t8", 0, false},
                    IntegerCase{"8 ", 8, false}, IntegerCase{"1.5", 1, false}, IntegerCase{"1e3", 1, false},
                    IntegerCase{"$1G", 1, false}));

// The decimal point is "." whatever the locale says. The German locale is made
// by the test script; where it is missing the test says so and skips.
TEST(ConversionLocale, GermanLocaleChangesNothing) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not available";
  EXPECT_EQ(TextToExtended("1.5"), 1.5L);
  EXPECT_EQ(StrictTextToExtended("1.5"), std::optional<Extended>(1.5L));
  EXPECT_EQ(StrictTextToExtended("1,5"), std::nullopt);
  EXPECT_EQ(TextToExtended("1,5"), 1);
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace kelvane

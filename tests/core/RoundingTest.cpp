// Rounding to whole mils, from extended and from double alike: to nearest
// with ties to even, the whole signed 64-bit range, and a clear error beyond
// it or for what is not a number.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "numbers/ExtendedArithmetic.hpp"

namespace kelvane {
namespace {

struct RoundingCase {
  double value;
  std::optional<std::int64_t> rounded;  // none: refused
};

class Rounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, IsTheSameFromDoubleAndFromExtended) {
  const RoundingCase c = GetParam();
  if (c.rounded) {
    EXPECT_EQ(RoundToInt64(c.value), *c.rounded);
    EXPECT_EQ(RoundToInt64(static_cast<Extended>(c.value)), *c.rounded);
  } else {
    EXPECT_THROW(RoundToInt64(c.value), FloatingPointError);
    EXPECT_THROW(RoundToInt64(static_cast<Extended>(c.value)), FloatingPointError);
  }
}

INSTANTIATE_TEST_SUITE_P(TiesAndLimits, Rounding,
                         testing::Values(RoundingCase{0.5, 0}, RoundingCase{1.5, 2}, RoundingCase{2.5, 2},
                                         RoundingCase{-2.5, -2}, RoundingCase{-0.49999999999999994, 0},
                                         RoundingCase{1234.6, 1235}, RoundingCase{0x1p62, std::int64_t{1} << 62},
                                         RoundingCase{-0x1p63, std::numeric_limits<std::int64_t>::min()},
                                         RoundingCase{0x1p63 - 1024, std::numeric_limits<std::int64_t>::max() - 1023},
                                         RoundingCase{0x1p63, std::nullopt}, RoundingCase{-0x1p64, std::nullopt},
                                         RoundingCase{std::numeric_limits<double>::infinity(), std::nullopt},
                                         RoundingCase{std::numeric_limits<double>::quiet_NaN(), std::nullopt}));

}  // namespace
}  // namespace kelvane

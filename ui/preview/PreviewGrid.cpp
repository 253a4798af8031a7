#include "preview/PreviewGrid.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelvane::ui {

namespace {
// Four to eight units in the last place of the 64-bit significand.
constexpr long double kRelativeResolution = 0x1p-61L;
// Multiples times their factor stay inside int64, whatever the view.
constexpr long double kLargestProduct = 0x1p63L - 1;
}  // namespace

long double GridStep::mils() const {
  return MilsOf(factor * std::pow(10.0L, static_cast<long double>(exponent)), unit);
}

GridStep stepAtLeast(long double mils, LengthUnit unit) {
  GridStep step{1, static_cast<int>(std::floor(std::log10(LengthIn(unit, mils)))), unit};
  while (step.mils() < mils) step = nextStep(step);
  return step;
}

GridStep nextStep(GridStep step) {
  if (step.factor == 1) return {2, step.exponent, step.unit};
  if (step.factor == 2) return {5, step.exponent, step.unit};
  return {1, step.exponent + 1, step.unit};
}

long double finestStepNear(long double magnitude) { return std::fabs(magnitude) * kRelativeResolution; }

QString gridLabel(std::int64_t multiple, GridStep step) {
  const bool negative = multiple < 0;
  // The magnitude as an unsigned value, so that the lowest int64 has one too.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(multiple) : static_cast<std::uint64_t>(multiple);
  std::string digits = std::to_string(magnitude * static_cast<std::uint64_t>(step.factor));
  if (digits != "0" && step.exponent > 0) digits.append(static_cast<std::size_t>(step.exponent), '0');
  if (step.exponent < 0) {
    const auto decimals = static_cast<std::size_t>(-step.exponent);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  if (negative) digits.insert(0, 1, '-');
  return QString::fromStdString(digits);
}

std::vector<GridLine> gridLinesBetween(long double low, long double high, GridStep step, std::size_t mostLines) {
  const long double size = step.mils();
  // Beyond the multiples that can be labelled there is nothing to draw.
  const long double bound = std::floor(kLargestProduct / step.factor);
  const long double first = std::max(std::ceil(low / size), -bound);
  const long double last = std::min(std::floor(high / size), bound);
  if (!(last - first < static_cast<long double>(mostLines))) return {};
  std::vector<GridLine> lines;
  const auto firstMultiple = static_cast<std::int64_t>(first);
  const auto count = static_cast<std::int64_t>(last - first) + 1;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t k = firstMultiple + i;
    lines.push_back({static_cast<long double>(k) * size, k});
  }
  return lines;
}

}  // namespace kelvane::ui

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvane::cli {

// A text of at most Capacity characters made while compiling, so that the
// option table, a constant, can hold texts made from other constants. Text
// beyond the capacity does not compile.
template <std::size_t Capacity>
class ConstantText {
 public:
  constexpr ConstantText& operator<<(std::string_view text) {
    for (const char c : text) chars_.at(size_++) = c;
    return *this;
  }

  constexpr ConstantText& operator<<(std::int64_t number) {
    if (number < 0) *this << "-";
    std::uint64_t magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    std::array<char, 20> digits{};
    std::size_t count = 0;
    do {
      digits.at(count++) = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude > 0);
    while (count > 0) *this << std::string_view(&digits.at(--count), 1);
    return *this;
  }

  constexpr std::string_view View() const { return {chars_.data(), size_}; }

 private:
  std::array<char, Capacity> chars_{};
  std::size_t size_ = 0;
};

}  // namespace kelvane::cli

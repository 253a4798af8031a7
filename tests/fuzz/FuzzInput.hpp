#pragma once

// The fuzzer's bytes taken as the values a target needs, one after another;
// past the end they read as zero.

#include <algorithm>
#include <cstring>
#include <string_view>

namespace kelvane::fuzzing {

template <typename T>
T Take(std::string_view& bytes) {
  T value{};
  const std::size_t size = std::min(sizeof value, bytes.size());
  std::memcpy(&value, bytes.data(), size);
  bytes.remove_prefix(size);
  return value;
}

}  // namespace kelvane::fuzzing

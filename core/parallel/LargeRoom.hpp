#pragma once

// Room for a large vector that is about to be filled, in the kernel's large
// pages where it gives them. Each fresh page costs a fault as it is first
// written: the 64 MB of a large board's teardrops took 16000 of them, which
// cost more than working the teardrops out; in pages of 2 MB they are 32.

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvane {

inline constexpr std::size_t kLargePage = std::size_t{1} << 21;

// Reserves room for `count` elements. Only whole large pages inside the room
// can be asked for; where the kernel has none to give, or is not asked for
// them, the room is as reserve makes it.
template <typename T>
void ReserveLargeRoom(std::vector<T>& vector, std::size_t count) {
  vector.reserve(count);
  if (count * sizeof(T) < 2 * kLargePage) return;
  const auto start = reinterpret_cast<std::uintptr_t>(vector.data());
  const std::uintptr_t first = (start + kLargePage - 1) & ~std::uintptr_t{kLargePage - 1};
  const std::uintptr_t end = (start + count * sizeof(T)) & ~std::uintptr_t{kLargePage - 1};
  // Only a hint: without it the pages are the usual ones.
  if (end > first) static_cast<void>(::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE));
}

}  // namespace kelvane

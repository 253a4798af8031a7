#pragma once

// The pairs (i, j), j >= i, of n conductors cut into blocks of whole rows i
// with about the same number of pairs in each, their bounds set by n alone,
// so that every block is summed the same way however many threads share
// them out.

#include <cstddef>
#include <vector>

namespace kelvane {

// More blocks than any machine has threads, so that the threads that claim
// them one at a time end within a block's time of each other.
inline constexpr std::size_t kPairBlocks = 1024;

// The first row of each block, then n: no more blocks than rows.
std::vector<std::size_t> PairBlockRows(std::size_t n);

}  // namespace kelvane

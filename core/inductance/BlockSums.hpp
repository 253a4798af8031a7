#pragma once

// Sums made block by block on worker threads and added in the blocks' order
// on the calling thread: the total is that of one thread to the last bit,
// however many threads made it.

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <thread>
#include <vector>

#include "parallel/SharedBlocks.hpp"

namespace kelvane {

// The threads that `threads` asks for: 0 for one on every processor.
inline unsigned ThreadsFor(unsigned threads) {
  return threads != 0 ? threads : std::max(1U, std::thread::hardware_concurrency());
}

// sumOf(0) + ... + sumOf(blocks - 1), each made on one of up to `threads`
// threads as DoSharedBlocks shares them out, each thread with a copy of
// `sumOf` of its own.
template <typename SumOf>
long double SumOfBlocks(unsigned threads, std::size_t blocks, const SumOf& sumOf) {
  std::vector<long double> sums(blocks);
  DoSharedBlocks(ThreadsFor(threads), blocks,
                 [&sums, own = sumOf](std::size_t block) mutable { sums[block] = own(block); });
  return std::accumulate(sums.begin(), sums.end(), 0.0L);
}

}  // namespace kelvane

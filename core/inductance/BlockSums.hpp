#pragma once

// Sums made block by block on worker threads and added in the blocks' order
// on the calling thread: the total is that of one thread to the last bit,
// however many threads made it.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <numeric>
#include <system_error>
#include <thread>
#include <vector>

namespace kelvane {

// The threads that `threads` asks for: 0 for one on every processor.
inline unsigned ThreadsFor(unsigned threads) {
  return threads != 0 ? threads : std::max(1U, std::thread::hardware_concurrency());
}

// sumOf(0) + ... + sumOf(blocks - 1), each made on one of up to `threads`
// threads, the calling one among them, each thread claiming the next block
// as it is done with one, so that a block that takes longer holds up none of
// the others. Each thread calls a copy of `sumOf` of its own, which may keep
// room from one block to the next. `sumOf` must not throw.
template <typename SumOf>
long double SumOfBlocks(unsigned threads, std::size_t blocks, const SumOf& sumOf) {
  std::vector<long double> sums(blocks);
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    SumOf own = sumOf;
    for (std::size_t block = next++; block < blocks; block = next++) sums[block] = own(block);
  };
  {
    const std::size_t helpers = std::min<std::size_t>(ThreadsFor(threads), blocks);
    std::vector<std::jthread> workers;
    workers.reserve(helpers);
    for (std::size_t k = 1; k < helpers; ++k) {
      try {
        workers.emplace_back(work);
      } catch (const std::system_error&) {
        break;  // the system gives no more threads: the others share the blocks
      }
    }
    work();
  }
  return std::accumulate(sums.begin(), sums.end(), 0.0L);
}

}  // namespace kelvane

#pragma once

// Work in numbered blocks shared out among threads, where no block depends
// on another and the order they are done in does not matter.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kelvane {

// `count` items shared out in parts of `perPart`: how many parts there are,
// and the items of one, from `first` up to `end`.
struct ItemsOfPart {
  std::size_t first = 0;
  std::size_t end = 0;
};

inline std::size_t PartCount(std::size_t count, std::size_t perPart) { return (count + perPart - 1) / perPart; }

inline ItemsOfPart ItemsOf(std::size_t part, std::size_t count, std::size_t perPart) {
  return {part * perPart, std::min(count, (part + 1) * perPart)};
}

// work(0) ... work(blocks - 1) on up to `threads` threads, the calling one
// among them, each claiming the next block as it is done with one, so that
// a block that takes longer holds up none of the others. Each thread calls
// a copy of `work` of its own, which may keep room from one block to the
// next. What the first block to throw throws is thrown on the calling
// thread, once the blocks under way are done and no more are begun.
template <typename Work>
void DoSharedBlocks(unsigned threads, std::size_t blocks, const Work& work) {
  std::atomic<std::size_t> next{0};
  std::mutex failing;
  std::exception_ptr failure;
  const auto claim = [&] {
    try {
      Work own = work;
      for (std::size_t block = next++; block < blocks; block = next++) own(block);
    } catch (...) {
      next = blocks;
      const std::scoped_lock lock(failing);
      if (!failure) failure = std::current_exception();
    }
  };
  const std::size_t helpers = std::min<std::size_t>(std::max(1U, threads), blocks);
  std::vector<std::jthread> workers;
  workers.reserve(helpers);
  for (std::size_t k = 1; k < helpers; ++k) {
    try {
      workers.emplace_back(claim);
    } catch (const std::system_error&) {
      break;  // the system gives no more threads: the others share the blocks
    }
  }
  claim();
  for (std::jthread& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace kelvane

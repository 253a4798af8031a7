#pragma once

// Making a long text in numbered blocks on worker threads and handing the
// blocks on in their order from the calling thread, as the arc's PCB text
// and KiCad board are made: each block starts from its own step index, so
// that no block depends on another's result and the bytes are those of one
// thread.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

#include "parallel/BlockRing.hpp"

namespace kelvane {

// Arcs with fewer steps than this are made on the calling thread: starting
// threads would cost more than it saves.
inline constexpr std::int64_t kParallelMinimumSteps = 1 << 16;

// Each block on cache lines of its own: the workers fill neighbouring blocks
// at once, and blocks packed together made each worker's writes throw the
// others' lines out of their caches.
inline constexpr std::size_t kCacheLine = 64;

// The workers for `blockCount` blocks: no more than asked for, than there
// are blocks, or than the processors less the one the calling thread writes
// the blocks on, beyond which they would make nothing faster, yet each would
// hold its stack and its slots of the ring. (Into a pipe, a worker on every
// processor left the writing thread waiting for one, and the run took half
// as long again.)
inline unsigned BlockWorkerCount(unsigned threads, std::int64_t blockCount) {
  const unsigned processors = std::max(2U, std::thread::hardware_concurrency()) - 1;
  return static_cast<unsigned>(
      std::max<std::int64_t>(0, std::min<std::int64_t>(std::min(threads, processors), blockCount)));
}

namespace blocks_detail {

inline constexpr std::size_t kSlotsPerWorker = 2;

// The worker threads, stopped and joined however the consumer leaves.
template <typename Block, typename Make>
class Workers {
 public:
  Workers(const Make& make, BlockRing<Block>& blocks, unsigned count) : blocks_(blocks) {
    for (unsigned k = 0; k < count; ++k) {
      try {
        threads_.emplace_back([&make, &blocks] {
          while (const auto claim = blocks.ClaimNext()) {
            make(claim->index, claim->block);
            blocks.Fill(claim->index);
          }
        });
      } catch (const std::exception&) {
        break;  // the system has no more threads or memory to give: go on with those started
      }
    }
  }
  ~Workers() {
    blocks_.Stop();
    for (std::thread& thread : threads_) thread.join();
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  bool Started() const { return !threads_.empty(); }

 private:
  BlockRing<Block>& blocks_;
  std::vector<std::thread> threads_;
};

}  // namespace blocks_detail

// Makes blocks 0 to blockCount - 1 with make(index, block) on `workers`
// threads, which run at most two blocks each ahead of the caller, so that
// memory stays bounded, and hands each to take(block) on the calling thread,
// in order. With no workers every block is made and taken on the calling
// thread, in one block's storage. `make` must not throw: a block
// keeps its own error for `take` to rethrow. Whatever `take` throws stops the
// workers and goes on. False, having made and taken nothing, where no thread
// could be started.
template <typename Block, typename Make, typename Take>
bool MakeBlocksInOrder(std::int64_t blockCount, unsigned workers, const Make& make, const Take& take) {
  if (workers == 0) {
    Block block;
    for (std::int64_t index = 0; index < blockCount; ++index) {
      make(index, block);
      take(static_cast<const Block&>(block));
    }
    return true;
  }
  BlockRing<Block> blocks(blockCount, blocks_detail::kSlotsPerWorker * workers);
  blocks_detail::Workers<Block, Make> threads(make, blocks, workers);
  if (!threads.Started()) return false;
  for (std::int64_t index = 0; index < blockCount; ++index) {
    take(static_cast<const Block&>(blocks.Take(index)));
    blocks.Release(index);
  }
  return true;
}

// The same on up to `threads` workers where `threads` is more than 1, and on
// the calling thread otherwise or where no worker could be started.
template <typename Block, typename Make, typename Take>
void MakeBlocksInOrderOn(unsigned threads, std::int64_t blockCount, const Make& make, const Take& take) {
  if (threads <= 1 || !MakeBlocksInOrder<Block>(blockCount, BlockWorkerCount(threads, blockCount), make, take)) {
    MakeBlocksInOrder<Block>(blockCount, 0, make, take);
  }
}

}  // namespace kelvane

// Work shared out in blocks: every block done once, on as many threads as
// asked for at most, and a block's failure thrown to the caller, after which
// no new block is begun.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "parallel/SharedBlocks.hpp"

namespace kelvane {
namespace {

TEST(SharedBlocks, DoesEveryBlockOnceOnNoMoreThreadsThanAskedFor) {
  for (const unsigned threads : {1U, 3U, 16U}) {
    std::vector<std::atomic<int>> done(1000);
    std::mutex seen;
    std::set<std::thread::id> workers;
    DoSharedBlocks(threads, done.size(), [&](std::size_t block) {
      ++done[block];
      const std::scoped_lock lock(seen);
      workers.insert(std::this_thread::get_id());
    });
    for (std::size_t block = 0; block < done.size(); ++block) EXPECT_EQ(done[block], 1) << "block " << block;
    EXPECT_LE(workers.size(), threads);
  }
}

// On one thread the blocks go in order, so that none after the failing one
// is begun; on several, which are begun before the failure is seen depends
// on the machine, and only the failure is sure.
TEST(SharedBlocks, ThrowsWhatABlockThrowsAndBeginsNoMore) {
  for (const unsigned threads : {1U, 4U}) {
    std::atomic<int> begun{0};
    EXPECT_THROW(DoSharedBlocks(threads, 100000,
                                [&](std::size_t block) {
                                  ++begun;
                                  if (block == 10) throw std::runtime_error("block 10");
                                }),
                 std::runtime_error);
    if (threads == 1) {
      EXPECT_EQ(begun, 11);
    }
  }
}

}  // namespace
}  // namespace kelvane

#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace kelvane {

// Hands numbered blocks from worker threads to one consumer in their order,
// through a fixed ring of slots: block b lives in slot b % slots, so workers
// run at most `slots` blocks ahead of the consumer and memory stays bounded.
// Workers claim the blocks in order, each one once.
template <typename Block>
class BlockRing {
 public:
  BlockRing(std::int64_t blockCount, std::size_t slots)
      : blockCount_(blockCount), slots_(slots), filled_(slots, -1), slotFreed_(slots) {}

  struct Claim {
    std::int64_t index;
    Block& block;
  };

  // For a worker: the next block to make and its slot, once the consumer has
  // taken what was there before; nothing when all are claimed or on Stop().
  std::optional<Claim> ClaimNext() {
    std::unique_lock lock(mutex_);
    if (stopping_ || nextToClaim_ == blockCount_) return std::nullopt;
    const std::int64_t index = nextToClaim_++;
    slotFreed_[SlotOf(index)].wait(lock, [&] { return stopping_ || index < nextToTake_ + Slots(); });
    if (stopping_) return std::nullopt;
    return Claim{index, slots_[SlotOf(index)]};
  }

  // For a worker: the claimed block is made.
  void Fill(std::int64_t index) {
    {
      std::lock_guard lock(mutex_);
      filled_[SlotOf(index)] = index;
    }
    blockFilled_.notify_one();
  }

  // For the consumer: block `index`, once it is made; Release it when done.
  Block& Take(std::int64_t index) {
    std::unique_lock lock(mutex_);
    blockFilled_.wait(lock, [&] { return filled_[SlotOf(index)] == index; });
    return slots_[SlotOf(index)];
  }

  // Wakes only the worker waiting for that slot: waking them all at every
  // block kept the consumer from the processor when the workers filled it.
  void Release(std::int64_t index) {
    {
      std::lock_guard lock(mutex_);
      nextToTake_ = index + 1;
    }
    slotFreed_[SlotOf(index)].notify_all();
  }

  // Workers waiting for a slot, and those asking for more, get nothing.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    for (std::condition_variable& freed : slotFreed_) freed.notify_all();
  }

 private:
  std::int64_t Slots() const { return static_cast<std::int64_t>(slots_.size()); }
  std::size_t SlotOf(std::int64_t index) const { return static_cast<std::size_t>(index % Slots()); }

  const std::int64_t blockCount_;
  std::vector<Block> slots_;
  std::vector<std::int64_t> filled_;  // the block each slot holds, made
  std::mutex mutex_;
  std::vector<std::condition_variable> slotFreed_;  // one per slot
  std::condition_variable blockFilled_;             // the consumer's alone
  std::int64_t nextToClaim_ = 0;
  std::int64_t nextToTake_ = 0;
  bool stopping_ = false;
};

}  // namespace kelvane

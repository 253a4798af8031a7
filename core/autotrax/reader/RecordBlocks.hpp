#pragma once

// Records kept as a reading finds them, in blocks: never moved while more
// come, and each block let go as soon as its records are moved on.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace kelvane {

// Where blocks come from. The heap hands the memory of one reading's blocks
// to the next without the cost of fresh pages, but keeps it when they are
// let go: a large board's records would be held twice while its parts are
// joined, once in the board and once in the heap. Its blocks are pages of
// their own, handed back to the system as each is let go.
enum class BlockPages { Heap, OwnPages };

// Throws std::bad_alloc where there is no memory.
void* TakeBlock(std::size_t bytes, BlockPages from);
void LetGoOfBlock(void* block, std::size_t bytes, BlockPages from) noexcept;

template <typename Record>
class RecordBlocks {
 public:
  RecordBlocks() = default;
  explicit RecordBlocks(BlockPages from) : from_(from) {}
  RecordBlocks(RecordBlocks&& other) noexcept
      : blocks_(std::exchange(other.blocks_, {})), size_(std::exchange(other.size_, 0)), from_(other.from_) {}
  RecordBlocks& operator=(RecordBlocks&& other) noexcept {
    Clear();
    blocks_ = std::exchange(other.blocks_, {});
    size_ = std::exchange(other.size_, 0);
    from_ = other.from_;
    return *this;
  }
  RecordBlocks(const RecordBlocks&) = delete;
  RecordBlocks& operator=(const RecordBlocks&) = delete;
  ~RecordBlocks() { Clear(); }

  std::size_t size() const { return size_; }

  void Add(Record record) {
    if (blocks_.empty() || blocks_.back().count == blocks_.back().room) NewBlock();
    Block& block = blocks_.back();
    ::new (static_cast<void*>(block.records + block.count)) Record(std::move(record));
    ++block.count;
    ++size_;
  }

  // Each record, once `adjust` has changed it, moved to the end of `into`,
  // and each block handed back as soon as its records are.
  template <typename Adjust>
  void MoveInto(std::vector<Record>& into, const Adjust& adjust) {
    for (Block& block : blocks_) {
      Record* const end = block.records + block.count;
      std::for_each(block.records, end, adjust);
      into.insert(into.end(), std::make_move_iterator(block.records), std::make_move_iterator(end));
      Free(block);
    }
    blocks_.clear();
    size_ = 0;
  }

 private:
  // Blocks grow from a few pages, for the many small parts of a small
  // board, to a size whose taking costs little beside filling it.
  static constexpr std::size_t kFirstBlockBytes = std::size_t{1} << 14;
  static constexpr std::size_t kLargestBlockBytes = std::size_t{1} << 20;

  struct Block {
    Record* records;
    std::size_t count;
    std::size_t room;
    std::size_t bytes;
  };

  void NewBlock() {
    const std::size_t bytes =
        blocks_.empty() ? kFirstBlockBytes : std::min(2 * blocks_.back().bytes, kLargestBlockBytes);
    Block block{static_cast<Record*>(TakeBlock(bytes, from_)), 0, bytes / sizeof(Record), bytes};
    try {
      blocks_.push_back(block);
    } catch (...) {
      LetGoOfBlock(block.records, bytes, from_);
      throw;
    }
  }

  void Free(const Block& block) const noexcept {
    std::destroy_n(block.records, block.count);
    LetGoOfBlock(block.records, block.bytes, from_);
  }

  void Clear() noexcept {
    for (const Block& block : blocks_) Free(block);
    blocks_.clear();
    size_ = 0;
  }

  std::vector<Block> blocks_;
  std::size_t size_ = 0;
  BlockPages from_ = BlockPages::Heap;
};

}  // namespace kelvane

#include "autotrax/reader/RecordBlocks.hpp"

#include <sys/mman.h>

#include <cstdlib>

namespace kelvane {

void* TakeBlock(std::size_t bytes, BlockPages from) {
  if (from == BlockPages::Heap) {
    if (void* const block = std::malloc(bytes)) return block;
    throw std::bad_alloc();
  }
  void* const pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  return pages;
}

void LetGoOfBlock(void* block, std::size_t bytes, BlockPages from) noexcept {
  if (from == BlockPages::Heap) {
    std::free(block);
  } else {
    ::munmap(block, bytes);
  }
}

}  // namespace kelvane

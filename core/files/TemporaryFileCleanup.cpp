#include "files/TemporaryFileCleanup.hpp"

#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace kelvane {

namespace {

// Only lock-free atomics, unlink and raise are used by the handler: all of
// them are safe in a signal handler.
enum SlotState : int { kFree, kClaimed, kRegistered };

struct Slot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX]{};
};

constexpr std::size_t kSlotCount = 16;
std::array<Slot, kSlotCount> slots;
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::array<int, 4> kStoppingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void RemoveTemporaryFilesAndStop(int signal) {
  for (Slot& slot : slots) {
    if (slot.state.load(std::memory_order_acquire) == kRegistered) ::unlink(slot.path);
  }
  // SA_RESETHAND has put the default action back and SA_NODEFER leaves the
  // signal unblocked, so this ends the process by the same signal.
  ::raise(signal);
}

int Claim(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    int expected = kFree;
    if (slots[i].state.compare_exchange_strong(expected, kClaimed, std::memory_order_acquire)) {
      std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
      slots[i].state.store(kRegistered, std::memory_order_release);
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

void RemoveTemporaryFilesOnStop() {
  for (int signal : kStoppingSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction handler {};
    handler.sa_handler = RemoveTemporaryFilesAndStop;
    handler.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&handler.sa_mask);
    ::sigaction(signal, &handler, nullptr);
  }
}

void FailWritesPastTheFileSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

TemporaryFileCleanup::TemporaryFileCleanup(const std::string& path) : slot_(Claim(path)) {}

TemporaryFileCleanup::~TemporaryFileCleanup() {
  if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].state.store(kFree, std::memory_order_release);
}

}  // namespace kelvane

#include "files/TemporaryFileCleanup.hpp"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <memory>

namespace kelvane {

// The handler touches only lock-free atomics and calls only unlink,
// sigaction, pthread_sigmask and raise: all of them safe in a signal
// handler. Entries are never freed, only reused, so that a handler walking
// the list never meets freed memory; the list grows to the most files
// registered at once.
namespace {
enum EntryState : int { kFree, kClaimed, kRegistered };
}  // namespace

struct TemporaryFileCleanup::Entry {
  std::atomic<int> state{kClaimed};
  Entry* next = nullptr;  // set once, before the entry is published
  std::size_t capacity = 0;
  std::unique_ptr<char[]> path;
};

namespace {

using Entry = TemporaryFileCleanup::Entry;

std::atomic<Entry*> entries{nullptr};
static_assert(std::atomic<Entry*>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// Holds in force, stops being handled, and the signal held back. All are
// sequentially consistent: a hold raises `holds` then reads `handling`, a
// stop raises `handling` then reads `holds`, so that at least one of the two
// sees the other.
std::atomic<int> holds{0};
std::atomic<int> handling{0};
std::atomic<int> pending{0};

constexpr std::array<int, 4> kStoppingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void RemoveRegistered() {
  for (Entry* entry = entries.load(); entry != nullptr; entry = entry->next) {
    if (entry->state.load() == kRegistered) ::unlink(entry->path.get());
  }
}

// Removes the files, then ends the process by the signal's own default.
[[noreturn]] void StopBy(int signal) {
  RemoveRegistered();
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  ::sigaction(signal, &byDefault, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);  // only should the signal not end the process
}

// Ends the process now, unless a hold is in force: then its last release does.
void StopUnlessHeld(int signal) {
  handling.fetch_add(1);
  pending.store(signal);
  if (holds.load() == 0) StopBy(signal);
  handling.fetch_sub(1);
}

extern "C" void StopOnSignal(int signal) { StopUnlessHeld(signal); }

Entry* ReusedEntry(std::size_t size) {
  for (Entry* entry = entries.load(); entry != nullptr; entry = entry->next) {
    int expected = kFree;
    if (entry->capacity >= size && entry->state.compare_exchange_strong(expected, kClaimed)) return entry;
  }
  return nullptr;
}

Entry* NewEntry(std::size_t size) {
  auto entry = std::make_unique<Entry>();
  entry->capacity = std::max<std::size_t>(size, 256);
  entry->path = std::make_unique<char[]>(entry->capacity);
  entry->next = entries.load();
  while (!entries.compare_exchange_weak(entry->next, entry.get())) {
  }
  return entry.release();
}

}  // namespace

void RemoveTemporaryFilesOnStop() {
  for (int signal : kStoppingSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction handler {};
    handler.sa_handler = StopOnSignal;
    // A signal held back must not cut short the calls it interrupted.
    handler.sa_flags = SA_RESTART;
    sigemptyset(&handler.sa_mask);
    for (int stopping : kStoppingSignals) sigaddset(&handler.sa_mask, stopping);
    ::sigaction(signal, &handler, nullptr);
  }
}

void FailWritesPastTheFileSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

// A stop already being handled ends the process: it is waited for, and the
// hold never begins its work.
StopSignalHold::StopSignalHold() {
  holds.fetch_add(1);
  while (handling.load() != 0) ::sched_yield();
}

StopSignalHold::~StopSignalHold() {
  if (holds.fetch_sub(1) != 1) return;
  if (const int signal = pending.load(); signal != 0) StopUnlessHeld(signal);
}

TemporaryFileCleanup::TemporaryFileCleanup(const std::string& path) {
  const std::size_t size = path.size() + 1;
  Entry* entry = ReusedEntry(size);
  if (entry == nullptr) entry = NewEntry(size);
  std::memcpy(entry->path.get(), path.c_str(), size);
  entry->state.store(kRegistered);
  entry_ = entry;
}

TemporaryFileCleanup::~TemporaryFileCleanup() { entry_->state.store(kFree); }

}  // namespace kelvane

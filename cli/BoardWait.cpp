#include "cli/BoardWait.hpp"

#include <algorithm>
#include <iostream>
#include <thread>

#include "cli/Printable.hpp"
#include "operations/BoardAccess.hpp"

namespace kelvane::cli {

namespace {

// Between tries of the lock: short enough that the add goes on at once.
constexpr std::chrono::milliseconds kPause{50};

}  // namespace

LockWait WaitTelling(const std::string& board, std::chrono::seconds most) {
  return [board, most, told = false](std::chrono::milliseconds waited) mutable {
    if (waited >= most) return false;
    if (!told && waited >= kMomentBeforeTellingAWait) {
      std::cerr << "kelvane-arc: waiting for another program to finish with " << Printable(board) << std::endl;
      told = true;
    }
    std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(kPause, most - waited));
    return true;
  };
}

}  // namespace kelvane::cli

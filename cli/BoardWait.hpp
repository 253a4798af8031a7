#pragma once

#include <chrono>
#include <string>

#include "files/ReplacedFileLock.hpp"

namespace kelvane::cli {

// kelvane-arc's wait for another program's lock on `board`: told on
// standard error after a moment, so that a run that seems to hang says
// why, and given up after `most`.
LockWait WaitTelling(const std::string& board, std::chrono::seconds most);

}  // namespace kelvane::cli

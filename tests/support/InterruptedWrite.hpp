#pragma once

// A write into a board in place killed while the new text goes into it, as
// a power cut or SIGKILL leaves it: the board part new, part old, and its
// recovery copy beside it holding the new text whole.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "files/RecoveryCopy.hpp"
#include "files/SafeFileWriter.hpp"
#include "support/StoppedChild.hpp"
#include "support/TempDir.hpp"

namespace kelvane::file_tests {

// Two boards of the same length whose records differ in their numbers
// alone, so that any mix of them, cut anywhere, still reads as a board: its
// tracks all of `tracks` lines, from (x, x) on.
inline std::string BoardOfSameSizedTracks(char x, std::size_t tracks) {
  std::string board = "PCB FILE 4\r\n";
  const std::string record = std::string("FT\r\n") + x + "000 " + x + "000 " + x + "100 " + x + "000 10 1 1\r\n";
  for (std::size_t i = 0; i < tracks; ++i) board += record;
  return board + "ENDPCB\r\n";
}

// Whether the board's byte at `at` is no longer the old one: its copy has
// begun. Gives up after a long while only so that a broken writer fails.
inline bool CopyReached(const std::string& board, std::size_t at, char old) {
  const int fd = ::open(board.c_str(), O_RDONLY | O_CLOEXEC);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  char seen = old;
  while ((::pread(fd, &seen, 1, static_cast<off_t>(at)) != 1 || seen == old) &&
         std::chrono::steady_clock::now() < end) {
  }
  ::close(fd);
  return seen != old;
}

// Writes `newText` into `board`, which must have another hard link so that
// it is written in place and hold a text of the same length, in a child
// process, stopped as soon as the copy into the board has begun and killed
// where the board is then part new; tried again from the old text where the
// copy ran to its end first. Says whether it left the board part new.
inline bool KillWriteMidCopy(const std::string& board, const std::string& newText) {
  const std::string old = testing_support::ReadBytes(board);
  const auto differ = std::mismatch(old.begin(), old.end(), newText.begin(), newText.end());
  const auto at = static_cast<std::size_t>(differ.first - old.begin());
  for (int attempt = 0; attempt < 50; ++attempt) {
    Child child([&] {
      SafeFileWriter file(board);
      file.Write(newText);
      file.Commit();
    });
    if (!CopyReached(board, at, old[at])) return false;
    child.Freeze();
    const std::string left = testing_support::ReadBytes(board);
    const bool partNew = std::filesystem::exists(RecoveryNameOf(board)) && left != old && left != newText;
    child.Signal(SIGKILL);
    child.End();
    if (partNew) return true;
    std::filesystem::remove(RecoveryNameOf(board));
    testing_support::WriteBytes(board, old);
  }
  return false;
}

}  // namespace kelvane::file_tests

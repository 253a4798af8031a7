#pragma once

// What may stand at a backup's name before the backup of board.pcb is made
// there, for the backup tests of the core and of kelvane-arc: files of
// another's, "theirs", that the backup must leave as they are.

#include <filesystem>

#include "support/TempDir.hpp"

namespace kelvane::testing_support {

inline void AnotherHardLink(const TempDir& dir) {
  WriteBytes(dir.File("theirs"), "theirs");
  std::filesystem::create_hard_link(dir.File("theirs"), dir.File("board.pcb~"));
}

inline void ALink(const TempDir& dir) {
  WriteBytes(dir.File("theirs"), "theirs");
  std::filesystem::create_symlink("theirs", dir.File("board.pcb~"));
}

// Numbered backups up to the largest number a machine word holds.
inline void TheLargestMachineNumber(const TempDir& dir) {
  WriteBytes(dir.File("board.pcb.~18446744073709551615~"), "theirs");
  WriteBytes(dir.File("board.pcb.~0~"), "theirs");
}

}  // namespace kelvane::testing_support

#pragma once

// How an open, an add or its undo reaches its board. The path is resolved
// once, to the file it leads to then, every link followed: that file is
// locked, read and written, however the links are turned meanwhile, and an
// add refuses where they were turned (LinkMoved) before it writes. A lock
// that another program holds is waited for as the front end says. A
// recovery copy beside the board (files/RecoveryCopy.hpp), which a write cut
// short left, is looked for under the lock: the board is refused
// (RecoveryPending) until the front end says what becomes of it.

#include <chrono>
#include <optional>
#include <string>

#include "autotrax/model/BoardError.hpp"
#include "files/ReplacedFileLock.hpp"

namespace kelvane {

enum class RecoveryChoice {
  Finish,   // the copy's text goes into the board, as the write cut short meant
  Discard,  // the board stays as it is, and the copy goes
};

// How long a front end waits for another program's lock before it tells the
// user what it waits for.
inline constexpr std::chrono::seconds kMomentBeforeTellingAWait{1};

struct BoardAccess {
  LockWait wait = {};  // empty: as long as it takes
  // What becomes of a recovery copy found; none refuses the board.
  std::optional<RecoveryChoice> recovery = std::nullopt;
};

// A board by the path it was given, for messages, and the file that path
// led to when it was resolved.
struct BoardPath {
  std::string named;
  std::string file;  // its real name: absolute, no link in it
};

// Throws BoardError (NotABoardFile) for anything but a regular file, links
// followed: a device, a FIFO, a socket, a stream such as /dev/stdin; and
// FileError where the path leads to nothing.
BoardPath ResolveBoardPath(const std::string& named);

// Locks the board's file, its recovery copy first finished or discarded as
// `access` says. Throws RecoveryPending where a copy is left and `access`
// says nothing of it, and LockHeld where the wait gives up.
void LockBoard(const BoardPath& board, const BoardAccess& access, std::optional<ReplacedFileLock>& lock);

// Throws BoardError (LinkMoved) where the path no longer leads to the file.
void RefuseIfMoved(const BoardPath& board);

}  // namespace kelvane

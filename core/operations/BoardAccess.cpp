#include "operations/BoardAccess.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "autotrax/reader/BoardReader.hpp"
#include "files/FileError.hpp"
#include "files/FileTarget.hpp"
#include "files/RecoveryCopy.hpp"

namespace kelvane {

namespace {

std::optional<std::string> RealPath(const std::string& path) {
  char real[PATH_MAX];
  if (::realpath(path.c_str(), real) == nullptr) return std::nullopt;
  return std::string(real);
}

BoardError NotABoardFile(const std::string& named) {
  return BoardError(BoardRefusal::NotABoardFile, named, {}, "not a board file");
}

std::optional<LineNote> FirstUnreadLine(const BoardReading& reading) {
  if (reading.problems.empty()) return std::nullopt;
  return reading.problems.front();
}

std::optional<LineNote> FirstUnreadLineOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) throw FileError(errno, path);
  return FirstUnreadLine(ReadBoard(text));
}

// Whichever way the user chooses, the one whole text is kept: a recovery
// copy goes in place only where it reads as a board, and is let go only
// where the board itself does.
void RefuseLosingTheWholeText(const BoardPath& board, const std::string& copy, RecoveryChoice choice,
                              const ReplacedFileLock& lock) {
  if (choice == RecoveryChoice::Finish) {
    if (const std::optional<LineNote> bad = FirstUnreadLineOf(copy)) {
      throw BoardError(BoardRefusal::RecoveryCopyUnreadable, board.named,
                       {copy, std::to_string(bad->number), bad->reason},
                       "its recovery copy " + copy + " does not read as a board (line " + std::to_string(bad->number) +
                           ": " + bad->reason + "); nothing was changed");
    }
    return;
  }
  const BoardReading reading = ReadBoardFrom(
      lock.Size(), [&lock](std::size_t offset, std::span<char> into) { return lock.ReadAt(offset, into); });
  if (const std::optional<LineNote> bad = FirstUnreadLine(reading)) {
    throw BoardError(
        BoardRefusal::OnlyTheRecoveryCopyIsWhole, board.named, {copy, std::to_string(bad->number), bad->reason},
        "does not read as a board (line " + std::to_string(bad->number) + ": " + bad->reason +
            ") and its whole text is only in " + copy + ": --recover finish puts it back; nothing was discarded");
  }
}

// A board that is gone (moved or deleted since a write to it stopped) whose
// recovery copy is still beside where it was: the copy is named, so that
// nobody takes the board's last text for lost.
void RefuseIfOnlyTheRecoveryCopyIsLeft(const std::string& named) {
  std::optional<std::string> copy;
  try {
    copy = RecoveryCopyOf(named);
  } catch (const FileError&) {
    return;  // a folder that cannot be looked into: the board's own error says enough
  }
  if (!copy) return;
  throw BoardError(BoardRefusal::GoneButRecoveryCopyLeft, named, {*copy},
                   "is not there, but the whole text of the last write to it is in " + *copy +
                       ": move that back to keep it; nothing was changed");
}

}  // namespace

// Looked at before anything is opened: a FIFO or a socket would not even
// open as a file, and a stream's name leads to no path at all.
BoardPath ResolveBoardPath(const std::string& named) {
  struct stat info {};
  if (::stat(named.c_str(), &info) != 0) {
    const int error = errno;
    if (error == ENOENT) RefuseIfOnlyTheRecoveryCopyIsLeft(named);
    throw FileError(error, named);
  }
  if (!S_ISREG(info.st_mode)) throw NotABoardFile(named);
  std::optional<std::string> file = RealPath(named);
  if (!file) throw FileError(errno, named);
  return {named, std::move(*file)};
}

void LockBoard(const BoardPath& board, const BoardAccess& access, std::optional<ReplacedFileLock>& lock) {
  bool recovered = false;
  for (;;) {
    try {
      lock.emplace(board.file, access.wait);
    } catch (const NotARegularFile&) {
      throw NotABoardFile(board.named);
    } catch (const FileError& error) {
      // Gone since the window read it.
      if (error.code() == ENOENT) RefuseIfOnlyTheRecoveryCopyIsLeft(board.named);
      throw;
    }
    const std::optional<std::string> copy = RecoveryCopyOf(board.file);
    if (!copy) return;
    if (!access.recovery || recovered) throw RecoveryPending(board.named, *copy);
    recovered = true;
    RefuseLosingTheWholeText(board, *copy, *access.recovery, *lock);
    if (*access.recovery == RecoveryChoice::Discard) {
      DiscardRecovery(board.file);
      return;
    }
    FinishRecovery(board.file);
    // The board finished may be a new file by the old name: that one is locked.
    lock.reset();
  }
}

void RefuseIfMoved(const BoardPath& board) {
  std::optional<std::string> now = RealPath(board.named);
  if (now == board.file) return;
  // A link that leads nowhere now: where it ends.
  if (!now) now = PathBehindLinks(board.named);
  throw BoardError(BoardRefusal::LinkMoved, board.named, {*now, board.file},
                   "now leads to " + *now + ", not to " + board.file + " as when it was read; nothing was changed");
}

}  // namespace kelvane

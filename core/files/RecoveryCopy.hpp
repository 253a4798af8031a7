#pragma once

// Recovery copies of files written in place. A file that cannot be replaced
// whole (one with other hard links, or whose owner or attributes a new file
// cannot be given) takes its new text into itself, over its old bytes.
// Before the first of them is touched, the whole new text is kept on disk
// beside it, file and folder flushed, as
//
//   NAME.kelvane-recovery      (board.pcb -> board.pcb.kelvane-recovery)
//
// and that copy goes only once the file holds all of it on disk. A stopping
// signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) waits for the copy to end; only
// SIGKILL, a crash or a power cut can leave the file part old and part new,
// and then its recovery copy is there, whole. A NAME too long for the
// suffix is cut short, with a hash of the whole name after a "~".
//
// A file with a recovery copy is refused by every writer (RecoveryPending)
// until the copy is finished or discarded. At the next open or add of a
// file, before reading it:
//
//   if (const std::optional<std::string> copy = RecoveryCopyOf(path)) {
//     // tell the user: "the last write to PATH stopped before its end;
//     // its whole text is in COPY", and ask which to keep
//     FinishRecovery(path);     // the file now holds the copy's text
//     // or: DiscardRecovery(path); the file stays as it is
//   }
//
// Only a regular file of this user's, or of root's, counts as a recovery
// copy: another user cannot plant one. Errors throw FileError.

#include <optional>
#include <string>

namespace kelvane {

// Where the recovery copy of the file at `file` (its real name, after any
// links) lies.
std::string RecoveryNameOf(const std::string& file);

// The recovery copy of the file a write to `path` lands in, where there is one.
std::optional<std::string> RecoveryCopyOf(const std::string& path);

// Whether what stands at `copy`, a recovery copy's name, counts as one.
bool IsRecoveryCopy(const std::string& copy);

// Puts the recovery copy's text into the file, as a SafeFileWriter writes
// it (replaced whole where it may be, else in place, kept safe as ever),
// then removes the copy. Throws FileError (ENOENT) where there is none.
void FinishRecovery(const std::string& path);

// Removes the recovery copy, where there is one, leaving the file as it is.
void DiscardRecovery(const std::string& path);

}  // namespace kelvane

#pragma once

#include <string>

#include "files/FileTarget.hpp"

namespace kelvane {

class TemporaryFile;

// What becomes of a recovery copy already beside the file: one that a
// writer finishes is replaced by the same text; any other refuses the write.
enum class EarlierCopy { Refuse, Replace };

// Copies the whole text of `text`, flushed to disk already, into the file
// `target` itself. The text first becomes the file's recovery copy (see
// RecoveryCopy.hpp), flushed with its folder, and goes once the file holds
// it all on disk; the stopping signals wait meanwhile. Should the copy fail
// once the file is touched, the recovery copy stays and the error says so.
// Errors throw FileError naming `requested`, and RecoveryPending.
void CopyInPlaceThroughRecovery(TemporaryFile& text, const FileTarget& target, const std::string& requested,
                                EarlierCopy earlier);

}  // namespace kelvane

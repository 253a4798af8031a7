#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "files/Backup.hpp"
#include "files/ByteSink.hpp"
#include "files/SafeFileWriter.hpp"

namespace kelvane {

// Writes a file whole or not at all, with the safe writer: whatever `write`
// hands to the sink it is given goes to the file, which replaces the old one
// only once every byte is on disk. Should `write` throw, the file is left as
// it was and the error goes on. A FIFO that no program reads is waited for
// or refused, as `absentReader` says. Errors throw FileError.
void WriteWholeFile(const std::string& path, const std::function<void(const ByteSink& out)>& write,
                    AbsentReader absentReader = AbsentReader::Wait);

// The same, telling `write` what its bytes become should it throw: discarded
// with the temporary file, or kept in a device or FIFO written where it is.
void WriteWholeFile(const std::string& path,
                    const std::function<void(const ByteSink& out, PartialOutput partial)>& write,
                    AbsentReader absentReader = AbsentReader::Wait);

// The same, keeping the file as it was beside it under the name `backup`
// gives it (files/Backup.hpp), made only once the new text is whole, just
// before the file is replaced, as GNU cp --backup makes it: whatever had
// that name is replaced, never written into or followed.
void WriteWholeFile(const std::string& path, const std::function<void(const ByteSink& out)>& write,
                    const BackupChoice& backup);

// The same for bytes already made.
void WriteWholeFile(const std::string& path, std::string_view bytes, AbsentReader absentReader = AbsentReader::Wait);

}  // namespace kelvane

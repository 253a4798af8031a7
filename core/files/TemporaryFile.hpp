#pragma once

// A temporary file beside the file it serves, named after it:
// ".NAME.kelvane-XXXXXX" (NAME cut short where the folder takes no longer
// name), so that a file left by a killed run says whose it is. It is made
// private (0600) from its first moment and registered, under a hold, for a
// stopping signal to remove; it goes when it is destroyed, unless it was
// moved into place first.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

class TemporaryFileCleanup;

class TemporaryFile {
 public:
  // A new empty file, open for reading and writing. Throws FileError
  // ("cannot create a file in 'FOLDER'") where the folder takes none.
  static TemporaryFile Create(const std::string& beside);
  // A new name for the file `existing`, a hard link, with no descriptor;
  // none where the file system or the user may not link it there.
  static std::optional<TemporaryFile> LinkTo(const std::string& existing, const std::string& beside);

  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  // Renames it to `target`, replacing whatever name is there (a file, a
  // link to one) without following or opening it. Its descriptor stays
  // open. Throws FileError naming `pathForErrors`.
  void MoveOver(const std::string& target, const std::string& pathForErrors);
  // The same where nothing is at `target`; false, and nothing done, where
  // something is.
  bool MoveTo(const std::string& target, const std::string& pathForErrors);
  // Swaps names with the file `target` in one step, so that this one's name
  // then holds the old file; false, and nothing done, where the file system
  // cannot.
  bool ExchangeWith(const std::string& target, const std::string& pathForErrors);
  // Closes the descriptor, reporting a failed close.
  void Close(const std::string& pathForErrors);

 private:
  TemporaryFile(std::string path, int fd, std::unique_ptr<TemporaryFileCleanup> cleanup);
  void Moved();

  std::string path_;  // empty once moved
  int fd_ = -1;
  std::unique_ptr<TemporaryFileCleanup> cleanup_;
};

// Flushes the folder that holds `path` to disk, so that a name just made or
// removed there stays made or removed after a power cut.
void SyncFolderOf(const std::string& path, const std::string& pathForErrors);

// `name` cut to `most` bytes at most, never within a UTF-8 character.
std::string NameCutTo(const std::string& name, std::size_t most);

// The longest file name the folder of `path` takes.
std::size_t LongestNameBeside(const std::string& path);

// The temporary files of `path` standing beside it now, regular files by
// their names alone: left by runs that were killed, or being written by
// another run at this moment.
std::vector<std::string> TemporaryFilesBeside(const std::string& path);

}  // namespace kelvane

#pragma once

// Where a write to a path lands. A symbolic link is written through, whether
// or not the file it names exists yet; a path that names a device, a FIFO or a
// socket (directly or through links) is written where it is, and so is a
// stream the process has open already: /dev/stdout, /dev/stderr, /dev/fd/N,
// /proc/self/fd/N, or any name of the file standard output or standard error
// is, as in `{ echo header; kelvane-arc ... -o /dev/stdout; } > file`.

#include <sys/stat.h>

#include <string>

namespace kelvane {

enum class TargetKind {
  NewFile,      // nothing there yet: the file is created
  RegularFile,  // an existing file, to be replaced whole
  InPlace,      // not a regular file: opened and written where it is
  OpenStream,   // a descriptor already open: written at its offset
};

struct FileTarget {
  std::string path;  // the file itself, after every link
  TargetKind kind = TargetKind::NewFile;
  struct stat existing {};  // for RegularFile and InPlace: its kind, owner and mode
  int descriptor = -1;      // for OpenStream
};

// Throws FileError, naming `requested`, for a folder, for a file the user may
// not write and for a path the system refuses, and FileRefusal for a file
// without any write bit.
FileTarget LocateTarget(const std::string& requested);

std::string FolderOf(const std::string& path);
// The name after the last slash.
std::string FileNameOf(const std::string& path);

// The file a write to `requested` lands in: an existing file by its real
// name, a dangling link's end. Throws FileError for links in a loop.
std::string PathBehindLinks(const std::string& requested);

}  // namespace kelvane

#include "files/FileError.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelvane {

FileError::FileError(int code, const std::string& path, const std::string& message)
    : std::runtime_error(message), code_(code), path_(path) {}

FileError::FileError(int code, const std::string& path) : FileError(code, path, path + ": " + std::strerror(code)) {}

FileError FileError::CannotCreateIn(int code, const std::string& folder) {
  return FileError(code, folder, "cannot create a file in '" + folder + "': " + std::strerror(code));
}

FileError FileError::KeptIn(int code, const std::string& path, const std::string& copy) {
  return FileError(code, path, path + ": " + std::strerror(code) + "; its whole new text is kept in " + copy);
}

FileRefusal FileRefusal::WriteProtected(const std::string& path) {
  return FileRefusal(FileRefusalReason::WriteProtected, EACCES, path, path + ": write-protected");
}

FileRefusal FileRefusal::NoReader(const std::string& path) {
  return FileRefusal(FileRefusalReason::NoReader, ENXIO, path, "no program is reading " + path);
}

FileRefusal FileRefusal::CannotKeep(const std::string& path, const std::string& why) {
  return FileRefusal(FileRefusalReason::CannotKeep, EPERM, path, path + ": " + why);
}

RecoveryPending::RecoveryPending(const std::string& path, const std::string& copy)
    : FileRefusal(FileRefusalReason::CannotKeep, EEXIST, path,
                  path + ": a write to it stopped before its end, or is under way; its whole text is in " + copy),
      copy_(copy) {}

void WriteAll(int fd, const char* data, std::size_t size, const std::string& pathForErrors) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno, pathForErrors);
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

}  // namespace kelvane

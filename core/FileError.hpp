#pragma once

#include <stdexcept>
#include <string>

namespace kelvane {

// A failed file operation, with the system's error code (errno).
class FileError : public std::runtime_error {
 public:
  FileError(int code, const std::string& path);
  int code() const noexcept { return code_; }
  const std::string& path() const noexcept { return path_; }

 private:
  int code_;
  std::string path_;
};

// Writes all of `size` bytes to fd, retrying short writes and interruptions.
void WriteAll(int fd, const char* data, std::size_t size, const std::string& pathForErrors);

}  // namespace kelvane

#pragma once

// A board's bytes in a file of its own, in a folder removed at the end, put
// back as they were between the iterations that change it.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvane::bench {

class BoardOnDisk {
 public:
  explicit BoardOnDisk(std::string bytes)
      : folder_(std::filesystem::temp_directory_path() / ("kelvane-bench-" + std::to_string(::getpid()))),
        bytes_(std::move(bytes)) {
    std::filesystem::create_directories(folder_);
    Restore();
  }
  ~BoardOnDisk() { std::filesystem::remove_all(folder_); }
  BoardOnDisk(const BoardOnDisk&) = delete;
  BoardOnDisk& operator=(const BoardOnDisk&) = delete;

  std::string Path() const { return (folder_ / "board.pcb").string(); }
  std::string CopyPath() const { return (folder_ / "copy.pcb").string(); }
  std::size_t Size() const { return bytes_.size(); }
  void Restore() const { WriteFile(Path(), bytes_); }

  static void WriteFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::close(fd) != 0) {
      throw std::runtime_error("cannot write " + path);
    }
  }

 private:
  std::filesystem::path folder_;
  std::string bytes_;
};

}  // namespace kelvane::bench

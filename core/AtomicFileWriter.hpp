#pragma once

#include <string>
#include <string_view>

namespace kelvane {

// Writes a file so that it is either wholly replaced or left as it was: the
// bytes go to a temporary file beside the target, which takes the target's
// place only on Commit, once every byte is written and flushed to disk. An
// existing target keeps its permissions; a writer destroyed without a
// successful Commit removes its temporary file. Errors throw FileError.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& targetPath);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);
  void Commit();

 private:
  void Discard() noexcept;

  std::string target_;
  std::string temporary_;
  unsigned mode_ = 0;
  int fd_ = -1;
};

}  // namespace kelvane

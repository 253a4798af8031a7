#pragma once

#include <filesystem>
#include <string>

namespace kelvane::testing_support {

// A fresh folder for one test, removed with everything in it afterwards;
// in the system's temporary folder unless the test names another.
class TempDir {
 public:
  explicit TempDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // The names in the folder, to show that no stray temporary file is left.
  std::size_t EntryCount() const;

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace kelvane::testing_support

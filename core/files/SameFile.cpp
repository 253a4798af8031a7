#include "files/SameFile.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "files/FileTarget.hpp"

namespace kelvane {

namespace {

// The name by its folder as the system reaches it, so that "./a", "b/../a"
// and a link to the folder all give one name; the last part is kept as it is.
std::string FullName(const std::string& path) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::absolute(FolderOf(path), error);
  if (!error) folder = std::filesystem::weakly_canonical(folder, error);
  return (folder / FileNameOf(path)).lexically_normal().string();
}

}  // namespace

bool WritesMeet(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  const bool firstThere = ::stat(a.c_str(), &first) == 0;
  const bool secondThere = ::stat(b.c_str(), &second) == 0;
  if (firstThere || secondThere) {
    return firstThere && secondThere && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  }
  return FullName(PathBehindLinks(a)) == FullName(PathBehindLinks(b));
}

bool WriteLandsOn(const std::string& path, const std::string& name) {
  return FullName(PathBehindLinks(path)) == FullName(name);
}

}  // namespace kelvane

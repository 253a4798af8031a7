#include "files/FileTarget.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <optional>

#include "files/FileError.hpp"

namespace kelvane {

namespace {

// As many links as the kernel itself follows before giving up with ELOOP.
constexpr int kMostLinks = 40;

std::string ReadLink(const std::string& link, const std::string& requested) {
  char text[PATH_MAX];
  const ssize_t length = ::readlink(link.c_str(), text, sizeof text);
  if (length < 0) throw FileError(errno, requested);
  if (static_cast<std::size_t>(length) == sizeof text) throw FileError(ENAMETOOLONG, requested);
  const std::string target(text, static_cast<std::size_t>(length));
  return target.starts_with('/') ? target : FolderOf(link) + "/" + target;
}

// A dangling link: the file its chain of links ends at, which is yet to be made.
std::string EndOfDanglingLink(const std::string& requested) {
  std::string path = requested;
  for (int hops = 0; hops < kMostLinks; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    path = ReadLink(path, requested);
  }
  throw FileError(ELOOP, requested);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The descriptor a link stands for when it lies in this process's own
// descriptor folder, reached by any name (/dev/fd is a link to it).
std::optional<int> DescriptorOfLink(const std::string& link) {
  struct stat folder {};
  struct stat own {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0 || ::stat("/proc/self/fd", &own) != 0) return std::nullopt;
  if (!SameFile(folder, own)) return std::nullopt;
  const std::string name = FileNameOf(link);
  int descriptor = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), descriptor);
  if (error != std::errc() || end != name.data() + name.size() || descriptor < 0) return std::nullopt;
  return descriptor;
}

// Opening such a name again would start a new stream at the file's start,
// and renaming over it would cut the file away from the stream: the text
// goes into the stream instead, after whatever it holds already.
std::optional<int> OpenDescriptorNamed(const std::string& requested) {
  std::string path = requested;
  for (int hops = 0; hops < kMostLinks; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    if (const std::optional<int> descriptor = DescriptorOfLink(path)) return descriptor;
    path = ReadLink(path, requested);
  }
  struct stat named {};
  if (::stat(requested.c_str(), &named) != 0) return std::nullopt;
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat open {};
    if (::fstat(stream, &open) == 0 && SameFile(open, named)) return stream;
  }
  return std::nullopt;
}

// An existing file reached through links, by its real name, so that renaming
// onto it replaces the file and keeps the links.
std::string RealPathOf(const std::string& requested) {
  struct stat info {};
  if (::lstat(requested.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return requested;
  char resolved[PATH_MAX];
  if (::realpath(requested.c_str(), resolved) == nullptr) throw FileError(errno, requested);
  return resolved;
}

FileTarget NewFileTarget(const std::string& requested) {
  FileTarget target{EndOfDanglingLink(requested), TargetKind::NewFile, {}, -1};
  // "name/" asks for a folder, which is not made here.
  if (FileNameOf(target.path).empty()) throw FileError(EISDIR, requested);
  return target;
}

}  // namespace

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PathBehindLinks(const std::string& requested) {
  struct stat info {};
  return ::stat(requested.c_str(), &info) == 0 ? RealPathOf(requested) : EndOfDanglingLink(requested);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

FileTarget LocateTarget(const std::string& requested) {
  if (const std::optional<int> stream = OpenDescriptorNamed(requested)) {
    return {requested, TargetKind::OpenStream, {}, *stream};
  }
  struct stat info {};
  if (::stat(requested.c_str(), &info) != 0) {
    if (errno == ENOENT) return NewFileTarget(requested);
    throw FileError(errno, requested);
  }
  if (S_ISDIR(info.st_mode)) throw FileError(EISDIR, requested);
  // No write bit at all says "keep this as it is", to root as well.
  if ((info.st_mode & 0222) == 0) throw FileRefusal::WriteProtected(requested);
  if (!S_ISREG(info.st_mode)) return {requested, TargetKind::InPlace, info, -1};
  // As cp and the shell do, and QSaveFile: a file the user may not write is
  // refused, not replaced.
  if (::faccessat(AT_FDCWD, requested.c_str(), W_OK, AT_EACCESS) != 0) throw FileError(errno, requested);
  return {RealPathOf(requested), TargetKind::RegularFile, info, -1};
}

}  // namespace kelvane

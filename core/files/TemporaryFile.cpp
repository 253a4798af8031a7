#include "files/TemporaryFile.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "files/FileError.hpp"
#include "files/FileTarget.hpp"
#include "files/TemporaryFileCleanup.hpp"

namespace kelvane {

namespace {

constexpr std::string_view kMark = ".kelvane-";
constexpr std::size_t kRandomLetters = 6;
constexpr int kMostNameTries = 100;
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string RandomLetters() {
  unsigned char noise[kRandomLetters] = {};
  if (::getrandom(noise, sizeof noise, 0) != static_cast<ssize_t>(sizeof noise)) throw FileError(errno, "getrandom");
  std::string letters;
  for (unsigned char byte : noise) letters += kAlphabet[byte % kAlphabet.size()];
  return letters;
}

// ".NAME.kelvane-": what every temporary file of `path` begins with.
std::string NameStartBeside(const std::string& path) {
  const std::size_t room = LongestNameBeside(path) - 1 - kMark.size() - kRandomLetters;
  std::string start = ".";
  start += NameCutTo(FileNameOf(path), room);
  start += kMark;
  return start;
}

std::string FreshNameBeside(const std::string& path) {
  return FolderOf(path) + "/" + NameStartBeside(path) + RandomLetters();
}

bool IsTemporaryNameOf(std::string_view name, std::string_view start) {
  if (name.size() != start.size() + kRandomLetters || !name.starts_with(start)) return false;
  return name.substr(start.size()).find_first_not_of(kAlphabet) == std::string_view::npos;
}

struct FreshName {
  std::string path;
  std::unique_ptr<TemporaryFileCleanup> cleanup;  // none where no name was made
  int error = 0;
};

// Tries fresh names until `make` makes one, each registered before it is
// made, both under one hold: no stop signal falls between them, and none
// removes a name another program made. `make` fails with EEXIST for a name
// taken already, or with the error that stops the trying.
FreshName MakeFreshName(const std::string& beside, const std::function<bool(const std::string& name)>& make) {
  FreshName fresh{{}, nullptr, EEXIST};
  for (int tries = 0; tries < kMostNameTries && fresh.error == EEXIST; ++tries) {
    std::string name = FreshNameBeside(beside);
    const StopSignalHold hold;
    auto cleanup = std::make_unique<TemporaryFileCleanup>(name);
    if (make(name)) return {std::move(name), std::move(cleanup), 0};
    fresh.error = errno;
  }
  return fresh;
}

bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP; }

}  // namespace

std::string NameCutTo(const std::string& name, std::size_t most) {
  if (name.size() <= most) return name;
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

std::size_t LongestNameBeside(const std::string& path) {
  const long longest = ::pathconf(FolderOf(path).c_str(), _PC_NAME_MAX);
  return longest > 32 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

TemporaryFile TemporaryFile::Create(const std::string& beside) {
  int fd = -1;
  FreshName made = MakeFreshName(beside, [&fd](const std::string& name) {
    fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd >= 0;
  });
  if (!made.cleanup) throw FileError::CannotCreateIn(made.error, FolderOf(beside));
  return TemporaryFile(std::move(made.path), fd, std::move(made.cleanup));
}

std::optional<TemporaryFile> TemporaryFile::LinkTo(const std::string& existing, const std::string& beside) {
  FreshName made = MakeFreshName(
      beside, [&existing](const std::string& name) { return ::link(existing.c_str(), name.c_str()) == 0; });
  if (!made.cleanup) return std::nullopt;
  return TemporaryFile(std::move(made.path), -1, std::move(made.cleanup));
}

TemporaryFile::TemporaryFile(std::string path, int fd, std::unique_ptr<TemporaryFileCleanup> cleanup)
    : path_(std::move(path)), fd_(fd), cleanup_(std::move(cleanup)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), fd_(std::exchange(other.fd_, -1)), cleanup_(std::move(other.cleanup_)) {}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!path_.empty()) ::unlink(path_.c_str());
}

// Under a hold, so that no stop signal finds the name registered once it is
// gone: another program may make a file of that name the next moment.
void TemporaryFile::MoveOver(const std::string& target, const std::string& pathForErrors) {
  const StopSignalHold hold;
  if (::rename(path_.c_str(), target.c_str()) != 0) throw FileError(errno, pathForErrors);
  Moved();
}

// Where the file system has no rename that keeps what is there, a link
// that refuses a taken name does the same.
bool TemporaryFile::MoveTo(const std::string& target, const std::string& pathForErrors) {
  const StopSignalHold hold;
  if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno == EEXIST) return false;
    if (!Unsupported(errno)) throw FileError(errno, pathForErrors);
    if (::link(path_.c_str(), target.c_str()) != 0) {
      if (errno == EEXIST) return false;
      throw FileError(errno, pathForErrors);
    }
    if (::unlink(path_.c_str()) != 0) throw FileError(errno, pathForErrors);
  }
  Moved();
  return true;
}

bool TemporaryFile::ExchangeWith(const std::string& target, const std::string& pathForErrors) {
  if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return true;
  if (Unsupported(errno)) return false;
  throw FileError(errno, pathForErrors);
}

void TemporaryFile::Moved() {
  cleanup_.reset();
  path_.clear();
}

void TemporaryFile::Close(const std::string& pathForErrors) {
  if (::close(std::exchange(fd_, -1)) != 0) throw FileError(errno, pathForErrors);
}

void SyncFolderOf(const std::string& path, const std::string& pathForErrors) {
  const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) throw FileError(errno, pathForErrors);
  // Some file systems flush their folders with their files and say EINVAL.
  const int error = ::fsync(folder) == 0 || errno == EINVAL ? 0 : errno;
  ::close(folder);
  if (error != 0) throw FileError(error, pathForErrors);
}

std::vector<std::string> TemporaryFilesBeside(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string start = NameStartBeside(path);
  std::vector<std::string> found;
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
  if (!entries) return found;
  while (const dirent* entry = ::readdir(entries.get())) {
    if (!IsTemporaryNameOf(entry->d_name, start)) continue;
    std::string name = folder + "/" + entry->d_name;
    struct stat info {};
    if (::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) found.push_back(std::move(name));
  }
  return found;
}

}  // namespace kelvane

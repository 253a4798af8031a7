#include "files/RecoveryCopy.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "files/Descriptor.hpp"
#include "files/FileError.hpp"
#include "files/FileTarget.hpp"
#include "files/SafeFileWriter.hpp"
#include "files/TemporaryFile.hpp"

namespace kelvane {

namespace {

constexpr std::string_view kSuffix = ".kelvane-recovery";
constexpr std::size_t kHashLetters = 1 + 16;  // "~" and 64 bits in hexadecimal

// FNV-1a: the same name gives the same hash on every run.
std::string HashOf(const std::string& name) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char byte : name) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
  char text[kHashLetters + 1];
  std::snprintf(text, sizeof text, "~%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string Beside(const std::string& file, const std::string& name) {
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

void CopyInto(SafeFileWriter& file, int from, const std::string& fromPath) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(errno, fromPath);
    if (got == 0) return;
    file.Write({buffer, static_cast<std::size_t>(got)});
  }
}

}  // namespace

std::string RecoveryNameOf(const std::string& file) {
  const std::string name = FileNameOf(file);
  const std::size_t longest = LongestNameBeside(file);
  if (name.size() + kSuffix.size() <= longest) return Beside(file, name + std::string(kSuffix));
  return Beside(file, NameCutTo(name, longest - kSuffix.size() - kHashLetters) + HashOf(name) + std::string(kSuffix));
}

bool IsRecoveryCopy(const std::string& copy) {
  struct stat info {};
  if (::lstat(copy.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw FileError(errno, copy);
  }
  return S_ISREG(info.st_mode) && (info.st_uid == ::geteuid() || info.st_uid == 0);
}

std::optional<std::string> RecoveryCopyOf(const std::string& path) {
  std::string copy = RecoveryNameOf(PathBehindLinks(path));
  if (!IsRecoveryCopy(copy)) return std::nullopt;
  return copy;
}

void FinishRecovery(const std::string& path) {
  const std::optional<std::string> copy = RecoveryCopyOf(path);
  if (!copy) throw FileError(ENOENT, RecoveryNameOf(PathBehindLinks(path)));
  const Descriptor from(::open(copy->c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (from.get() < 0) throw FileError(errno, *copy);
  SafeFileWriter file(path, SafeFileWriter::Finishing{*copy});
  CopyInto(file, from.get(), *copy);
  file.Commit();
}

void DiscardRecovery(const std::string& path) {
  const std::optional<std::string> copy = RecoveryCopyOf(path);
  if (!copy) return;
  if (::unlink(copy->c_str()) != 0 && errno != ENOENT) throw FileError(errno, *copy);
  SyncFolderOf(*copy, *copy);
}

}  // namespace kelvane

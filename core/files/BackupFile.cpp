#include "files/BackupFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "files/Descriptor.hpp"
#include "files/FileError.hpp"
#include "files/TemporaryFile.hpp"

namespace kelvane {

namespace {

void CopyBytes(const std::string& file, int into, const std::string& backup) {
  const Descriptor from(::open(file.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
  if (from.get() < 0) throw FileError(errno, file);
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(errno, file);
    if (got == 0) return;
    WriteAll(into, buffer, static_cast<std::size_t>(got), backup);
  }
}

// Owner and group, or the group alone where this user may give only that.
// Says which were given.
std::pair<bool, bool> GiveOwner(int fd, const struct stat& info, const std::string& backup) {
  if (::fchown(fd, info.st_uid, info.st_gid) == 0) return {true, true};
  if (errno != EPERM) throw FileError(errno, backup);
  if (::fchown(fd, static_cast<uid_t>(-1), info.st_gid) == 0) return {false, true};
  if (errno != EPERM) throw FileError(errno, backup);
  return {false, false};
}

// As the writer gives a replacement its likeness: owner first (which clears
// file capabilities), then the attributes, then the mode. What could not be
// given narrows the mode: the set-ID bits need the owner, and the group's
// bits the group and the ACL whose mask they are.
void GiveLikeness(int fd, const struct stat& info, const std::vector<ExtendedAttribute>& attributes,
                  const std::string& backup) {
  const auto [ownerKept, groupKept] = GiveOwner(fd, info, backup);
  const std::vector<std::string> missed = GiveExtendedAttributes(fd, attributes);
  const bool aclKept = std::find(missed.begin(), missed.end(), kAclAttribute) == missed.end();
  mode_t mode = info.st_mode & 07777;
  if (!ownerKept || !groupKept) mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
  if (!groupKept || !aclKept) mode &= ~static_cast<mode_t>(S_IRWXG);
  if (::fchmod(fd, mode) != 0) throw FileError(errno, backup);
}

void KeepCopy(const std::string& file, const struct stat& info, const std::vector<ExtendedAttribute>& attributes,
              const std::string& backup) {
  TemporaryFile copy = TemporaryFile::Create(backup);
  CopyBytes(file, copy.fd(), backup);
  GiveLikeness(copy.fd(), info, attributes, backup);
  if (::fsync(copy.fd()) != 0) throw FileError(errno, backup);
  copy.MoveOver(backup, backup);
}

}  // namespace

void KeepBackupOf(const std::string& file, const struct stat& info, const std::vector<ExtendedAttribute>& attributes,
                  const std::string& backup, BackupWay way) {
  std::optional<TemporaryFile> link = way == BackupWay::LinkOrCopy ? TemporaryFile::LinkTo(file, backup) : std::nullopt;
  if (link) link->MoveOver(backup, backup);
  else KeepCopy(file, info, attributes, backup);
  SyncFolderOf(backup, backup);
}

}  // namespace kelvane

#include "files/NewFileMode.hpp"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cstdint>
#include <fstream>
#include <optional>

#include "files/FileTarget.hpp"

namespace kelvane {

namespace {

// The kernel's form of an ACL: a 4-byte version, then entries of a 2-byte
// tag, 2-byte permissions and 4-byte id, all little-endian.
constexpr std::size_t kLargestAttribute = 1 << 16;  // Linux's XATTR_SIZE_MAX
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kEntrySize = 8;
constexpr unsigned kUserObject = 0x01;
constexpr unsigned kGroupObject = 0x04;
constexpr unsigned kMask = 0x10;
constexpr unsigned kOther = 0x20;

unsigned TwoBytesAt(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

// The permission bits a default ACL leaves a new file: its owner's, its
// mask's (or, without one, its group's) and others'.
std::optional<mode_t> DefaultAclBits(const std::string& folder) {
  std::string bytes(kLargestAttribute, '\0');
  const ssize_t size = ::getxattr(folder.c_str(), "system.posix_acl_default", bytes.data(), bytes.size());
  if (size < static_cast<ssize_t>(kHeaderSize)) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(size));
  unsigned user = 0, group = 0, mask = 8, other = 0;  // 8: no mask
  for (std::size_t at = kHeaderSize; at + kEntrySize <= bytes.size(); at += kEntrySize) {
    const unsigned tag = TwoBytesAt(bytes, at);
    const unsigned bits = TwoBytesAt(bytes, at + 2) & 07;
    if (tag == kUserObject) user = bits;
    if (tag == kGroupObject) group = bits;
    if (tag == kMask) mask = bits;
    if (tag == kOther) other = bits;
  }
  return static_cast<mode_t>(user << 6 | (mask == 8 ? group : mask) << 3 | other);
}

// Read where the kernel tells it (Linux 4.7 on), so that no other thread
// sees the umask changed for a moment.
mode_t Umask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Umask:")) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  }
  const mode_t umask = ::umask(077);
  ::umask(umask);
  return umask;
}

}  // namespace

mode_t ModeOfANewFile(const std::string& path, mode_t mode) {
  if (const std::optional<mode_t> bits = DefaultAclBits(FolderOf(path))) return mode & *bits;
  return mode & ~Umask();
}

}  // namespace kelvane

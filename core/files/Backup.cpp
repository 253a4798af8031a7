#include "files/Backup.hpp"

#include <dirent.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>

#include "files/FileTarget.hpp"

namespace kelvane {

namespace {

struct ControlName {
  std::string_view name;
  BackupControl control;
};

constexpr std::array<ControlName, 8> kControlNames{{{"none", BackupControl::None},
                                                    {"off", BackupControl::None},
                                                    {"simple", BackupControl::Simple},
                                                    {"never", BackupControl::Simple},
                                                    {"existing", BackupControl::Existing},
                                                    {"nil", BackupControl::Existing},
                                                    {"numbered", BackupControl::Numbered},
                                                    {"t", BackupControl::Numbered}}};

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// N of "NAME.~N~", or none for another name.
std::optional<std::uint64_t> BackupNumber(std::string_view entry, std::string_view base) {
  if (!entry.starts_with(base)) return std::nullopt;
  entry.remove_prefix(base.size());
  if (!entry.starts_with(".~") || !entry.ends_with('~') || entry.size() < 4) return std::nullopt;
  const std::string_view digits = entry.substr(2, entry.size() - 3);
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0') return std::nullopt;
  return number;
}

// The highest N of the file's numbered backups, 0 when it has none.
std::uint64_t HighestBackupNumber(const std::string& path) {
  const std::string base = BaseNameOf(path);
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(FolderOf(path).c_str()), ::closedir);
  std::uint64_t highest = 0;
  if (!folder) return highest;
  while (const dirent* entry = ::readdir(folder.get())) {
    if (const auto number = BackupNumber(entry->d_name, base); number && *number > highest) highest = *number;
  }
  return highest;
}

}  // namespace

std::optional<BackupControl> BackupControlNamed(std::string_view name) {
  std::optional<BackupControl> found;
  for (const ControlName& known : kControlNames) {
    if (known.name == name) return known.control;
    if (name.empty() || !known.name.starts_with(name)) continue;
    if (found && *found != known.control) return std::nullopt;  // ambiguous
    found = known.control;
  }
  return found;
}

std::optional<std::string> BackupName(const std::string& path, BackupControl control, std::string_view simpleSuffix) {
  if (control == BackupControl::None) return std::nullopt;
  const std::uint64_t highest = control == BackupControl::Simple ? 0 : HighestBackupNumber(path);
  if (control == BackupControl::Numbered || (control == BackupControl::Existing && highest > 0)) {
    return path + ".~" + std::to_string(highest + 1) + "~";
  }
  return path + std::string(simpleSuffix);
}

}  // namespace kelvane

#include "files/Backup.hpp"

#include <dirent.h>

#include <algorithm>
#include <array>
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

// N of "NAME.~N~", its digits as they stand, or none for another name.
// GNU writes no leading zero, so none is read.
std::optional<std::string_view> BackupNumber(std::string_view entry, std::string_view base) {
  if (!entry.starts_with(base)) return std::nullopt;
  entry.remove_prefix(base.size());
  if (!entry.starts_with(".~") || !entry.ends_with('~') || entry.size() < 4) return std::nullopt;
  const std::string_view digits = entry.substr(2, entry.size() - 3);
  const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!allDigits || digits.front() == '0') return std::nullopt;
  return digits;
}

// Numbers of any length compared as numbers: the longer is the greater.
bool Below(std::string_view a, std::string_view b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

std::string OneMore(std::string digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return digits;
    }
    *digit = '0';
  }
  return "1" + digits;
}

// The highest N of the file's numbered backups, "0" when it has none.
std::string HighestBackupNumber(const std::string& path) {
  const std::string base = FileNameOf(path);
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(FolderOf(path).c_str()), ::closedir);
  std::string highest = "0";
  if (!folder) return highest;
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::optional<std::string_view> number = BackupNumber(entry->d_name, base);
    if (number && Below(highest, *number)) highest = *number;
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

// A suffix with a slash would put the backup in another folder, and an
// empty one would make the backup the file itself.
std::optional<std::string> BackupName(const std::string& path, BackupControl control, std::string_view simpleSuffix) {
  if (control == BackupControl::None) return std::nullopt;
  const std::string highest = control == BackupControl::Simple ? "0" : HighestBackupNumber(path);
  if (control == BackupControl::Numbered || (control == BackupControl::Existing && highest != "0")) {
    return path + ".~" + OneMore(highest) + "~";
  }
  if (simpleSuffix.empty() || simpleSuffix.find('/') != std::string_view::npos) simpleSuffix = "~";
  return path + std::string(simpleSuffix);
}

}  // namespace kelvane

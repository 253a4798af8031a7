#pragma once

// Backups of a file about to be replaced, named as GNU cp, mv and install
// name theirs with --backup: "simple" adds a suffix ("~", or
// SIMPLE_BACKUP_SUFFIX), "numbered" adds ".~N~" with N one more than the
// highest already there (of any number of digits), "existing" is numbered
// when the file has numbered backups already and simple otherwise, and
// "none" keeps none. The backup itself is made by the writer that replaces
// the file (SafeFileWriter::KeepBackup), as GNU makes it: never by writing
// into whatever has the backup's name.

#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

enum class BackupControl { None, Simple, Numbered, Existing };

// The control a name gives: GNU's names, their aliases ("off", "never", "t",
// "nil") and any abbreviation that names one alone; none for another text.
std::optional<BackupControl> BackupControlNamed(std::string_view name);

// The name of the backup that `path` gets, or none for BackupControl::None.
// `simpleSuffix` is "~" unless the environment gives another; an empty one,
// or one with a slash, is taken as "~".
std::optional<std::string> BackupName(const std::string& path, BackupControl control, std::string_view simpleSuffix);

// What backup a replaced file leaves: the control and the simple suffix.
struct BackupChoice {
  BackupControl control = BackupControl::None;
  std::string simpleSuffix = "~";
};

}  // namespace kelvane

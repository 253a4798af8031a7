#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "files/ExtendedAttributes.hpp"

namespace kelvane {

// A hard link is the file itself, all it has kept exactly; but a file about
// to be written in place must be copied, or its backup would change with it.
enum class BackupWay { LinkOrCopy, Copy };

// Keeps the file `file` as it is now (its `info` and `attributes` as read
// before) under the name `backup`, as GNU cp --backup keeps one: whatever
// has that name (a file, a link to one, another's hard link) is replaced,
// never followed, opened or written into. By a hard link where `way` allows
// and the file system and user may make one; else by a copy of its bytes,
// given the file's owner, group, attributes, ACL and mode as far as this
// user may give them and never more readable than the file. Flushed to disk
// with its folder. Throws FileError naming the file or the backup.
void KeepBackupOf(const std::string& file, const struct stat& info, const std::vector<ExtendedAttribute>& attributes,
                  const std::string& backup, BackupWay way);

}  // namespace kelvane

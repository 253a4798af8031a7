#pragma once

#include <string>

namespace kelvane {

// Whether a write to `a` and a write to `b` land in the same file, every
// link followed: the same device and inode where both lead to a file, else
// the same absolute path, its folders' links and "." and ".." taken out.
// Throws FileError for links in a loop.
bool WritesMeet(const std::string& a, const std::string& b);

// Whether a write to `path` lands on `name`, a name that its writer replaces
// without following it, as a backup's is replaced.
bool WriteLandsOn(const std::string& path, const std::string& name);

}  // namespace kelvane

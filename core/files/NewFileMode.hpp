#pragma once

#include <sys/types.h>

#include <string>

namespace kelvane {

// The mode that a file made beside `path` with `mode` would get: narrowed
// by the folder's default ACL where it has one, else by the umask. A file
// made private can then be given the mode it would have had from the start.
mode_t ModeOfANewFile(const std::string& path, mode_t mode);

}  // namespace kelvane

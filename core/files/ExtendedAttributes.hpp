#pragma once

// A file's extended attributes: user.* and the like, and its POSIX ACL,
// which Linux keeps as the attribute system.posix_acl_access.

#include <string>
#include <vector>

namespace kelvane {

struct ExtendedAttribute {
  std::string name;
  std::string value;
};

// Every attribute of the file at `path` that this user may read; none on a
// file system that keeps none. Throws FileError naming `pathForErrors`.
std::vector<ExtendedAttribute> ExtendedAttributesOf(const std::string& path, const std::string& pathForErrors);

// Gives the open file exactly these attributes, removing any other it has
// (such as an ACL inherited from its folder). The names of those that could
// not be given or removed, none when all went.
std::vector<std::string> GiveExtendedAttributes(int fd, const std::vector<ExtendedAttribute>& attributes);

// The name Linux keeps a file's POSIX ACL under.
inline constexpr const char* kAclAttribute = "system.posix_acl_access";

}  // namespace kelvane

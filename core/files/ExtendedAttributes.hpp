#pragma once

// A file's extended attributes: user.* and the like, and its POSIX ACL,
// which Linux keeps as the attribute system.posix_acl_access.

#include <optional>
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
// (such as an ACL inherited from its folder). The name of the first that
// cannot be given or removed, or none when all went.
std::optional<std::string> GiveExtendedAttributes(int fd, const std::vector<ExtendedAttribute>& attributes);

}  // namespace kelvane

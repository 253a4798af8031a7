#include "files/ExtendedAttributes.hpp"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

#include "files/FileError.hpp"

namespace kelvane {

namespace {

// Asks for the size, then for the bytes; should they grow in between,
// asks again.
std::optional<std::string> Fetched(const std::function<ssize_t(char*, std::size_t)>& fetch) {
  for (;;) {
    const ssize_t size = fetch(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t got = fetch(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<std::size_t>(got));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
}

// The names come one after another, each ended by a zero byte.
std::vector<std::string> SplitNames(const std::string& list) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = list.find('\0', at);
    names.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return names;
}

std::vector<std::string> NamesOf(int fd) {
  const std::optional<std::string> list =
      Fetched([fd](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); });
  return list ? SplitNames(*list) : std::vector<std::string>{};
}

}  // namespace

std::vector<ExtendedAttribute> ExtendedAttributesOf(const std::string& path, const std::string& pathForErrors) {
  const std::optional<std::string> list =
      Fetched([&path](char* buffer, std::size_t size) { return ::listxattr(path.c_str(), buffer, size); });
  if (!list) {
    if (errno == ENOTSUP) return {};
    throw FileError(errno, pathForErrors);
  }
  std::vector<ExtendedAttribute> attributes;
  for (std::string& name : SplitNames(*list)) {
    const std::optional<std::string> value = Fetched([&path, &name](char* buffer, std::size_t size) {
      return ::getxattr(path.c_str(), name.c_str(), buffer, size);
    });
    if (value) attributes.push_back({std::move(name), *value});
    else if (errno != ENODATA) throw FileError(errno, pathForErrors);
  }
  return attributes;
}

std::vector<std::string> GiveExtendedAttributes(int fd, const std::vector<ExtendedAttribute>& attributes) {
  std::vector<std::string> missed;
  for (std::string& name : NamesOf(fd)) {
    const bool wanted = std::any_of(attributes.begin(), attributes.end(),
                                    [&name](const ExtendedAttribute& attribute) { return attribute.name == name; });
    if (!wanted && ::fremovexattr(fd, name.c_str()) != 0) missed.push_back(std::move(name));
  }
  for (const ExtendedAttribute& attribute : attributes) {
    if (::fsetxattr(fd, attribute.name.c_str(), attribute.value.data(), attribute.value.size(), 0) != 0) {
      missed.push_back(attribute.name);
    }
  }
  return missed;
}

}  // namespace kelvane

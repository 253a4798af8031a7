#pragma once

// What the file writer's tests share: work done as another user or in a
// child process to be stopped (StoppedChild.hpp), and a folder whose files
// take extended attributes and ACLs.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/RunProcess.hpp"
#include "support/StoppedChild.hpp"
#include "support/TempDir.hpp"

namespace kelvane::file_tests {

constexpr uid_t kNobody = 65534;

struct User {
  uid_t uid;
  gid_t group;  // its only group
};

// Runs `work` in a child process as `user` when the tests run as root, as
// themselves otherwise, and returns the message it reports.
inline std::string AsUser(User user, const std::function<std::string()>& work) {
  int ends[2];
  if (::pipe(ends) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    if (::geteuid() == 0 &&
        (::setgroups(1, &user.group) != 0 || ::setgid(user.group) != 0 || ::setuid(user.uid) != 0)) {
      ::_exit(1);
    }
    const std::string message = work();
    const ssize_t written = ::write(ends[1], message.data(), message.size());
    ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
  }
  ::close(ends[1]);
  std::string message;
  char buffer[512];
  for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, static_cast<std::size_t>(got));
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return message;
}

// An ordinary user: nobody, when the tests run as root.
inline std::string AsOrdinaryUser(const std::function<std::string()>& work) { return AsUser({kNobody, kNobody}, work); }

inline struct stat StatOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info;
}

inline std::string AttributeOf(const std::string& path, const char* name) {
  char value[256];
  const ssize_t size = ::getxattr(path.c_str(), name, value, sizeof value);
  return size < 0 ? "none" : std::string(value, static_cast<std::size_t>(size));
}

inline std::string AclOf(const std::string& path) {
  return testing_support::RunProcess("getfacl", {"--omit-header", "--absolute-names", path}).out;
}

inline void SetAcl(const std::vector<std::string>& arguments) {
  const testing_support::ProcessResult set = testing_support::RunProcess("setfacl", arguments);
  ASSERT_EQ(set.exitStatus, 0) << set.err;
}

// A folder whose files take user.* attributes: a tmpfs /tmp may take none,
// and then the build folder, where the test runs, serves.
inline std::unique_ptr<testing_support::TempDir> FolderTakingAttributes() {
  for (const std::filesystem::path& parent :
       {std::filesystem::temp_directory_path(), std::filesystem::current_path()}) {
    auto dir = std::make_unique<testing_support::TempDir>(parent);
    testing_support::WriteBytes(dir->File("probe"), "");
    const bool takes = ::setxattr(dir->File("probe").c_str(), "user.probe", "1", 1, 0) == 0;
    std::filesystem::remove(dir->File("probe"));
    if (takes) return dir;
  }
  return nullptr;
}

}  // namespace kelvane::file_tests

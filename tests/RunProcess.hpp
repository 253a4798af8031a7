#pragma once

#include <string>
#include <vector>

namespace kelvane::testing_support {

struct ProcessResult {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs a program with the given arguments and standard input (none unless a
// file is named), and collects its exit status and both outputs.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& standardInput = "/dev/null");

}  // namespace kelvane::testing_support

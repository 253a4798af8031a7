#pragma once

#include <string>
#include <vector>

namespace kelvane::testing_support {

struct ProcessResult {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs a program with the given arguments, no standard input, and collects its
// exit status and both outputs.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace kelvane::testing_support

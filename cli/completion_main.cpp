// Writes kelvane-arc's bash completion script to standard output; the build
// runs it, so that the script always follows the option table.

#include <iostream>

#include "cli/UsageText.hpp"

int main() {
  std::cout << kelvane::cli::BashCompletionScript();
  return std::cout.good() ? 0 : 1;
}

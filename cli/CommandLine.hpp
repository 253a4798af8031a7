#pragma once

// kelvane-arc's command line: `kelvane-arc [SHAPE] OPTIONS`, read into the
// request both front ends build, and the output it goes to.

#include <span>
#include <string>

#include "cli/Command.hpp"

namespace kelvane::cli {

// Parses the arguments after the program name. Throws UsageError for a
// command line that cannot be run, naming the option at fault.
Command ParseCommandLine(std::span<const std::string> arguments);

}  // namespace kelvane::cli

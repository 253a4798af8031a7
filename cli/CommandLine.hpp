#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "core/ArcTypes.hpp"

namespace kelvane::cli {

enum class CommandAction { Generate, ShowHelp, ShowVersion };

struct Command {
  CommandAction action = CommandAction::Generate;
  ArcParameters arc;
  std::optional<std::string> outputPath;
};

// A command line that cannot be run; what() is the one line for stderr.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name.
Command ParseCommandLine(std::span<const std::string> arguments);

std::string UsageText();

}  // namespace kelvane::cli

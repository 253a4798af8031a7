#pragma once

#include <optional>
#include <string>

#include "operations/RequestReading.hpp"

namespace kelvane::cli {

// kelvane-arc --help: every shape and option; with a shape, only the
// options that shape takes.
std::string UsageText(std::optional<ShapeKind> shape = std::nullopt);

// A bash completion script for every shape and option, made from the same
// table: after a shape's name, only its options.
std::string BashCompletionScript();

}  // namespace kelvane::cli

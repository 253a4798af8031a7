#pragma once

// The shapes picked on a board that is only read: a chain measured and
// printed, a bus, a meander, a via fence or teardrops laid on it to be
// written elsewhere.

#include <string>

#include "cli/Command.hpp"

namespace kelvane::cli {

// "1414.214 mil, 3 tracks on layer 1": the chain's length in the request's
// unit, and what it is made of.
std::string MeasureText(const Command& command);

// The request's shape laid on the --on board, where it names one.
Command LaidOnPickBoard(Command command);

}  // namespace kelvane::cli

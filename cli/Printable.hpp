#pragma once

#include <string>
#include <string_view>

namespace kelvane::cli {

// The text with its control characters written as C escapes ("\n", "\x1b"),
// so that a file name or value holding one cannot forge a line of output or
// steer the terminal. Other bytes, UTF-8 among them, stay as they are.
std::string Printable(std::string_view text);

}  // namespace kelvane::cli

#pragma once

#include <functional>
#include <string_view>

namespace kelvane {

// Where made bytes go as they are made, chunk by chunk: a file, standard
// output, a string.
using ByteSink = std::function<void(std::string_view)>;

}  // namespace kelvane

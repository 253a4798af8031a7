#pragma once

#include <cstddef>
#include <string>

namespace kelvane {

// What a reader says of one line of a text.
struct LineNote {
  std::size_t number = 0;  // counted from 1
  std::string reason;

  friend bool operator==(const LineNote&, const LineNote&) = default;
};

}  // namespace kelvane

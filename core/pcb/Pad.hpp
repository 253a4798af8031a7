#pragma once

#include <cstdint>
#include <string>

namespace kelvane {

// A pad as a record writes it, in whole mils; a drill of 0 makes a surface
// pad. Its shape: 1 round, 2 rectangle, 3 octagon, 4 rounded rectangle.
struct Pad {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t xSize = 0;
  std::int64_t ySize = 0;
  std::int32_t shape = 1;
  std::int64_t drill = 0;
  std::int32_t layer = 0;
  std::string name;
  friend bool operator==(const Pad&, const Pad&) = default;
};

}  // namespace kelvane

#pragma once

#include <cstdint>

namespace kelvane {

// A via as a record writes it, in whole mils: through every copper layer.
struct Via {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t diameter = 0;
  std::int64_t drill = 0;
  friend bool operator==(const Via&, const Via&) = default;
};

}  // namespace kelvane

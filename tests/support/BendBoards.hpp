#pragma once

// The tracks the bends' tests lay their shapes on, as FT records with CR LF
// line ends.

#include <string>

namespace kelvane::testing_support {

// Four tracks turning a corner together, 50 mils apart, 12 wide on layer 1:
// corner i at (3500 - 50 i, 3000 + 50 i), its legs down to Y 2000 and right
// to X 4500. Rounded at radius 200, the innermost turns round (3700, 2800),
// and each other 50 further out round the same centre.
inline std::string FourTrackBus() {
  std::string records;
  for (int i = 0; i < 4; ++i) {
    const std::string x = std::to_string(3500 - 50 * i), y = std::to_string(3000 + 50 * i);
    records.append("FT\r\n").append(x).append(" ").append(y).append(" ").append(x).append(" 2000 12 1 1\r\n");
    records.append("FT\r\n4500 ").append(y).append(" ").append(x).append(" ").append(y).append(" 12 1 1\r\n");
  }
  return records;
}

}  // namespace kelvane::testing_support

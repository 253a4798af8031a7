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

// A chain on layer 1 of 1000 and 500 mils, from (1000, 1000) right to
// (2000, 1000) and on to (2300, 1400), 20 wide; and a track of 2000 mils
// on layer 6 from (1000, 3000) to (3000, 3000): a meander's track and the
// chain it matches.
inline std::string MeanderChains() {
  return "FT\r\n1000 1000 2000 1000 20 1 1\r\nFT\r\n2000 1000 2300 1400 20 1 1\r\n"
         "FT\r\n1000 3000 3000 3000 20 6 1\r\n";
}

}  // namespace kelvane::testing_support

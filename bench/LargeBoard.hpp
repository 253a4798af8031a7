#pragma once

// A board of 200000 records (or as many, in fours), about 6 MB, as a routed
// board has them: two tracks to a pad and a via, on six copper layers.

#include <string>

namespace kelvane::bench {

inline std::string LargeBoard(int records = 200000) {
  std::string text = "PCB FILE 4\r\n";
  for (int i = 0; i < records / 4; ++i) {
    const std::string x = std::to_string(1000 + (i % 500) * 40);
    const std::string y = std::to_string(1000 + (i / 500) * 40);
    const std::string layer = std::to_string(1 + i % 6);
    text +=
        "FT\r\n" + x + " " + y + " " + x + " " + std::to_string(1000 + (i / 500) * 40 + 35) + " 12 " + layer + " 1\r\n";
    text +=
        "FT\r\n" + x + " " + y + " " + std::to_string(1000 + (i % 500) * 40 + 35) + " " + y + " 10 " + layer + " 1\r\n";
    text += "FP " + x + " " + y + " 60 60 1 28 1 13\r\n" + std::to_string(1 + i % 8) + "\r\n";
    text += "FV\r\n" + x + " " + y + " 40 20\r\n";
  }
  return text + "ENDPCB\r\n";
}

}  // namespace kelvane::bench

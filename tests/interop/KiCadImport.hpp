#pragma once

// Reads a .kicad_pcb board with KiCad's own reader, the pcbnew module of
// Debian's kicad package run by /usr/bin/python3, and gives back its tracks
// and graphic lines exactly, in nanometres.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvane::testing_support {

struct KiCadItem {
  std::string kind;  // "segment" or "line"
  std::int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int64_t width = 0;
  std::string layer;  // as KiCad names it, e.g. "F.Cu" or "F.Silkscreen"
  std::string net;    // for segments
  friend bool operator==(const KiCadItem&, const KiCadItem&) = default;
};

struct KiCadImport {
  bool ran = false;
  std::string log;  // what KiCad said, for a failing test to show
  std::vector<KiCadItem> items;
};

bool PcbnewAvailable();

KiCadImport ImportWithKiCad(const std::string& boardFile);

}  // namespace kelvane::testing_support

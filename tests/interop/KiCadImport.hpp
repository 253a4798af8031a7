#pragma once

// Reads a .kicad_pcb board with KiCad's own reader, the pcbnew module of
// Debian's kicad package run by /usr/bin/python3, and gives back its tracks
// and graphic lines exactly, in nanometres.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvane::testing_support {

struct KiCadItem {
  std::string kind;  // "segment", "line", "via", or "arc" and "gr_arc" for arcs
  std::int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int64_t width = 0;  // a via's diameter
  std::string layer;       // as KiCad names it, e.g. "F.Cu" or "F.Silkscreen"; a via's "F.Cu-B.Cu"
  // For arcs: the centre, radius and angle (in tenths of a degree, negative
  // clockwise as we see it) KiCad finds through their three points.
  std::int64_t centreX = 0, centreY = 0;
  double radius = 0;
  double tenthsOfDegree = 0;
  std::string net;         // for tracks and vias
  std::int64_t drill = 0;  // for vias
  friend bool operator==(const KiCadItem&, const KiCadItem&) = default;
};

struct KiCadImport {
  bool ran = false;
  std::string log;  // what KiCad said, for a failing test to show
  std::vector<KiCadItem> items;
};

// Whether /usr/bin/python3 can import KiCad's pcbnew module; a test that
// needs it and cannot import it fails, saying this.
bool PcbnewAvailable();
inline constexpr const char* kPcbnewMissing =
    "KiCad's pcbnew module, the reader these tests need, does not import in /usr/bin/python3";

KiCadImport ImportWithKiCad(const std::string& boardFile);

}  // namespace kelvane::testing_support

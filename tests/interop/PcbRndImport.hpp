#pragma once

// Reads a PCB text file with pcb-rnd, a free PCB editor with its own importer
// of the format, and gives back the tracks as pcb-rnd understood them.

#include <string>
#include <vector>

namespace kelvane::testing_support {

struct ImportedTrack {
  std::string layer;  // pcb-rnd's name for it, e.g. "top copper"
  double x1 = 0;      // mils, Y turned back up as the file has it
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double width = 0;
};

// A via or a pad, which pcb-rnd holds alike as a padstack.
struct ImportedPadstack {
  double x = 0;  // mils, Y turned back up
  double y = 0;
  double hole = 0;      // the drill's diameter, 0 for none
  double diameter = 0;  // of its first round copper shape, 0 for another shape
};

struct PcbRndImport {
  bool ran = false;
  std::string log;  // what pcb-rnd said, for a failing test to show
  std::vector<ImportedTrack> tracks;
  std::vector<ImportedPadstack> padstacks;  // in the board's order
};

// Whether pcb-rnd can be run from the PATH; a test that needs it and cannot
// run it fails, saying this.
bool PcbRndAvailable();
inline constexpr const char* kPcbRndMissing = "pcb-rnd, the reader these tests need, is not on the PATH";

// Converts `pcbFile` into pcb-rnd's own lihata board format in `workFolder`
// and reads the copper and silk tracks and the padstacks from it.
PcbRndImport ImportWithPcbRnd(const std::string& pcbFile, const std::string& workFolder);

}  // namespace kelvane::testing_support

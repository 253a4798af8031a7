#pragma once

// Counts the records of PCB text this program writes as the text passes,
// so that an add of millions of tracks need not keep its text to read it
// again: each record is its keyword's line ("FT", "FV" or "FP") and its data
// line, and a pad's also its name's, which may hold any word. The pieces may
// end anywhere, inside a line too.

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvane {

struct RecordCount {
  std::size_t tracks = 0;
  std::size_t vias = 0;
  std::size_t pads = 0;
};

class RecordCounter {
 public:
  void Add(std::string_view text);
  // The records of all the text added, a last line without its end too.
  RecordCount Finish();

 private:
  void Line(std::string_view line);

  // What the next line must be after a record's keyword line or a pad's data,
  // as the track text's reader expects it.
  enum class Expected { Record, Data, PadData, PadName };
  Expected expected_ = Expected::Record;
  std::string partial_;  // a line the last piece ended inside
  RecordCount count_;
};

}  // namespace kelvane

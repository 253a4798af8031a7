#include "autotrax/reader/RecordCounter.hpp"

#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/model/TextLines.hpp"

namespace kelvane {

void RecordCounter::Add(std::string_view text) {
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    if (partial_.empty()) {
      Line(text.substr(0, end));
    } else {
      partial_.append(text.substr(0, end));
      Line(partial_);
      partial_.clear();
    }
    text.remove_prefix(end + 1);
  }
  partial_.append(text);
}

RecordCount RecordCounter::Finish() {
  if (!partial_.empty()) Line(partial_);
  partial_.clear();
  return count_;
}

// Blank lines are passed over, as the track text's reader does, but for a
// pad's name, which is whatever its line holds.
void RecordCounter::Line(std::string_view line) {
  if (expected_ == Expected::PadName) {
    expected_ = Expected::Record;
    return;
  }
  const std::string_view trimmed = Trimmed(line);
  if (trimmed.empty()) return;
  if (expected_ != Expected::Record) {
    expected_ = expected_ == Expected::PadData ? Expected::PadName : Expected::Record;
    return;
  }
  if (trimmed == kPcbTrackRecordLine) {
    ++count_.tracks;
    expected_ = Expected::Data;
  } else if (trimmed == kPcbViaRecordLine) {
    ++count_.vias;
    expected_ = Expected::Data;
  } else if (trimmed == kPcbPadRecordLine) {
    ++count_.pads;
    expected_ = Expected::PadData;
  }
}

}  // namespace kelvane

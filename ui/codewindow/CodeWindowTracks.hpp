#pragma once

#include <QString>
#include <string>
#include <vector>

#include "arc/ArcTypes.hpp"

namespace kelvane::ui {

// The tracks of the code window's text, as Save would write them, for
// copying or adding to a board. Throws std::runtime_error, saying why, when
// the text does not read whole or holds no track.
std::vector<TrackSegment> codeWindowTracks(const QString& text);

// Their "FT" records as the clipboard takes them: CR LF line ends, as in a
// board file.
QString trackRecordsForClipboard(const std::vector<TrackSegment>& tracks);

}  // namespace kelvane::ui

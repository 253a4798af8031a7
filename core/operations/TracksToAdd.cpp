#include "operations/TracksToAdd.hpp"

#include <stdexcept>

#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/reader/TrackTextReader.hpp"

namespace kelvane {

TrackList TracksToAdd(std::string_view text) {
  TrackTextReading reading = ReadTrackText(text);
  const std::vector<LineNote>& notes = reading.unreadable.empty() ? reading.incomplete : reading.unreadable;
  if (!notes.empty()) {
    throw std::runtime_error("The code window's text does not read: line " + std::to_string(notes.front().number) +
                             ", " + notes.front().reason);
  }
  // Tracks alone would leave the shape's vias and pads behind.
  if (!reading.vias.empty() || !reading.pads.empty()) {
    throw std::runtime_error(
        "The code window holds vias or pads, which only the shape's own Create adds; press Create again");
  }
  if (reading.tracks.empty()) throw std::runtime_error("The code window holds no tracks");
  return {std::move(reading.tracks)};
}

}  // namespace kelvane

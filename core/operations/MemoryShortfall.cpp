#include "operations/MemoryShortfall.hpp"

namespace kelvane {

MadeCount CountMade(const ShapeRequest& shape) {
  MadeThings things = MadeThings::Points;
  if (std::holds_alternative<CoilParameters>(shape)) things = MadeThings::Chords;
  if (std::holds_alternative<TrackList>(shape)) things = MadeThings::Tracks;
  return {StepsOf(shape), things};
}

std::string DigitGroups(std::int64_t number) {
  const std::string digits = std::to_string(number);
  const std::size_t first = digits.front() == '-' ? 1 : 0;
  std::string grouped = digits.substr(0, first);
  for (std::size_t at = first; at < digits.size(); ++at) {
    if (at > first && (digits.size() - at) % 3 == 0) grouped += ' ';
    grouped += digits[at];
  }
  return grouped;
}

std::string NotEnoughMemoryReason(const ShapeRequest& shape) {
  const MadeCount made = CountMade(shape);
  std::string reason = "not enough memory to make ";
  reason.append(DigitGroups(made.count));
  switch (made.things) {
    case MadeThings::Points:
      reason.append(made.count == 1 ? " point" : " points");
      break;
    case MadeThings::Chords:
      reason.append(made.count == 1 ? " chord" : " chords");
      break;
    case MadeThings::Tracks:
      reason.append(made.count == 1 ? " track" : " tracks");
      break;
  }
  return reason;
}

}  // namespace kelvane

// libFuzzer target over the reader of the PCB text. Any bytes are read
// without a crash or undefined behaviour, and the tracks read chain up
// without a gap ever being bridged. The first bytes also choose an arc, whose
// generated text must read back as exactly the tracks generated.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.hpp"
#include "arc/ArcGenerator.hpp"
#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/reader/TrackTextReader.hpp"
#include "autotrax/writer/PcbText.hpp"
#include "geometry/TrackChains.hpp"

namespace {

using kelvane::fuzzing::Take;

constexpr std::int32_t kMostPoints = 64;  // keeps each run short

void CheckChainsJoinOnlyWhatMeets(const std::vector<kelvane::TrackSegment>& tracks) {
  const kelvane::TrackChains chains = kelvane::ChainTracks(tracks);
  std::size_t next = 0;
  for (const kelvane::TrackChain& chain : chains.chains) {
    for (std::size_t i = chain.firstPoint + 1; i < chain.firstPoint + chain.pointCount; ++i, ++next) {
      const kelvane::TrackSegment& track = tracks.at(next);
      const kelvane::BoardPoint& from = chains.points[i - 1];
      const kelvane::BoardPoint& to = chains.points[i];
      if (from.x != track.x2 || from.y != track.y2 || to.x != track.x1 || to.y != track.y1 ||
          chain.width != track.width || chain.layer != track.layer) {
        std::abort();
      }
    }
  }
  if (next != tracks.size()) std::abort();
}

// An arc within reach of the 64-bit coordinates, on a board layer.
kelvane::ArcParameters ArcFrom(std::string_view bytes) {
  kelvane::ArcParameters arc;
  arc.centreX = Take<std::int32_t>(bytes) * 1000.0L;
  arc.centreY = Take<std::int32_t>(bytes) * 1000.0L;
  arc.startAngle = Take<std::int16_t>(bytes) / 7.0L;
  arc.endAngle = Take<std::int16_t>(bytes) / 3.0L;
  arc.radius = Take<std::int32_t>(bytes) / 10.0L;
  arc.points = Take<std::uint8_t>(bytes) % kMostPoints;
  arc.width = Take<std::int32_t>(bytes);
  arc.layer = 1 + Take<std::uint8_t>(bytes) % 13;
  return arc;
}

void CheckGeneratedTextReadsBack(std::string_view bytes) {
  const kelvane::ArcParameters arc = ArcFrom(bytes);
  std::vector<kelvane::TrackSegment> generated;
  std::string text;
  kelvane::PcbTextWriter pcb(text, bytes.empty() || bytes[0] % 2 == 0 ? kelvane::kPcbLineEnd : "\n");
  try {
    pcb.Begin();
    kelvane::GenerateArc(arc, [&](const kelvane::TrackSegment& track) {
      generated.push_back(track);
      pcb.Track(track);
    });
    pcb.End();
  } catch (const kelvane::FloatingPointError&) {
    return;  // such text ends early, which the reader rightly notes
  }
  const kelvane::TrackTextReading reading = kelvane::ReadTrackText(text);
  if (reading.tracks != generated || !reading.Whole() || !reading.warnings.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const kelvane::TrackTextReading reading = kelvane::ReadTrackText(input);
  for (const kelvane::LineNote& note : reading.unreadable) {
    if (note.number == 0 || note.reason.empty()) std::abort();
  }
  CheckChainsJoinOnlyWhatMeets(reading.tracks);
  CheckGeneratedTextReadsBack(input);
  return 0;
}

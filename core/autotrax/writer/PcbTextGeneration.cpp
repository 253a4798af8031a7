#include "autotrax/writer/PcbTextGeneration.hpp"

#include <string>

#include "arc/ArcGenerator.hpp"
#include "autotrax/writer/PcbText.hpp"

namespace kelvane {

namespace {
constexpr std::size_t kChunkSize = 1 << 16;
}  // namespace

GenerationSummary GeneratePcbText(const ArcParameters& arc, std::string_view lineBreak, const ByteSink& emit,
                                  PcbTextParts parts) {
  GenerationSummary summary;
  std::string chunk;
  chunk.reserve(kChunkSize + 2 * (kMaxTrackDataLength + lineBreak.size()) + 8);
  PcbTextWriter pcb(chunk, lineBreak);
  try {
    if (parts == PcbTextParts::Whole) pcb.Begin();
    GenerateArc(arc, [&](const TrackSegment& track) {
      summary.Count(summary.tracks, track);
      pcb.Track(track);
      if (chunk.size() >= kChunkSize) {
        emit(chunk);
        chunk.clear();
      }
    });
    if (parts == PcbTextParts::Whole) pcb.End();
  } catch (const FloatingPointError&) {
    emit(chunk);
    throw;
  }
  emit(chunk);
  return summary;
}

}  // namespace kelvane

#include "core/PcbTextGeneration.hpp"

#include <string>

#include "core/ArcGenerator.hpp"
#include "core/PcbText.hpp"

namespace kelvane {

namespace {
constexpr std::size_t kChunkSize = 1 << 16;
}

void GeneratePcbText(const ArcParameters& arc, std::string_view lineBreak,
                     const std::function<void(std::string_view)>& emit) {
  std::string chunk;
  chunk.reserve(kChunkSize + 2 * (kMaxTrackDataLength + lineBreak.size()) + 8);
  PcbTextWriter pcb(chunk, lineBreak);
  try {
    pcb.Begin();
    GenerateArc(arc, [&](const TrackSegment& track) {
      pcb.Track(track);
      if (chunk.size() >= kChunkSize) {
        emit(chunk);
        chunk.clear();
      }
    });
    pcb.End();
  } catch (const FloatingPointError&) {
    emit(chunk);
    throw;
  }
  emit(chunk);
}

}  // namespace kelvane

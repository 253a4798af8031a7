/*
 * Gathers the arc's track text in one string and hands it on whenever a track fills it past the
 * threshold.
 */
#include "cli/ArcTextStream.hpp"

#include <string>

#include "core/ArcGenerator.hpp"
#include "core/PcbText.hpp"

namespace kelvane::cli {

namespace {
constexpr std::size_t kChunkSize = 1 << 16;
}

void StreamArcText(const ArcParameters& arc, const std::function<void(std::string_view)>& emit) {
  std::string chunk;
  // Room past the threshold, as the size is tested only after a track is added.
  chunk.reserve(kChunkSize + 2 * kMaxTrackDataLength);
  PcbTextWriter pcb(chunk, "\r\n");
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
  } catch (const std::exception&) {
    emit(chunk);
    throw;
  }
  emit(chunk);
}

}  // namespace kelvane::cli

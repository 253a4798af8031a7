#pragma once

#include <cstdint>
#include <string_view>

#include "arc/ArcTypes.hpp"
#include "autotrax/writer/PcbTextGeneration.hpp"
#include "files/ByteSink.hpp"
#include "parallel/OrderedBlocks.hpp"

namespace kelvane {

// Arcs with fewer tracks than this are made on the calling thread.
inline constexpr std::int64_t kParallelMinimumTracks = kParallelMinimumSteps;

// The same text as GeneratePcbText, byte for byte and emitted in the same
// order, with the tracks made in ordered blocks on up to `threads` worker
// threads, and no more than the processors. Every block starts from its own
// step index, so no block depends on another's result. A floating-point
// error stops it as in GeneratePcbText: every line before the failing track
// is emitted, then the error is rethrown.
// Memory stays bounded: workers run at most a few blocks ahead of `emit`.
GenerationSummary GeneratePcbTextInParallel(const ArcParameters& arc, std::string_view lineBreak, const ByteSink& emit,
                                            PcbTextParts parts, unsigned threads);

}  // namespace kelvane

#pragma once

// A coil's tracks in blocks that can be made apart, on worker threads: each
// layer's steps 0 to ChordsPerLayer cut into blocks of kCoilBlockSteps, the
// via to a layer at the start of its first block. Every point is worked out
// from its layer and step alone, so that blocks made anywhere, in any number
// of threads, give the bytes of one pass from the first point to the last.

#include <algorithm>
#include <cstdint>

#include "shapes/Coil.hpp"

namespace kelvane {

inline constexpr std::int64_t kCoilBlockSteps = 4096;

struct CoilBlocks {
  std::int64_t chords = 0;  // on each layer
  Extended step = 0;
  std::int64_t perLayer = 0;
  std::int64_t layers = 0;

  std::int64_t Count() const { return perLayer * layers; }
  std::int64_t Steps() const { return (chords + 1) * layers; }
};

// The blocks of a coil that ProblemOf lets be made; throws FloatingPointError
// where its step cannot be formed.
inline CoilBlocks BlocksOf(const CoilParameters& coil) {
  CoilBlocks blocks;
  blocks.chords = ChordsPerLayer(coil);
  blocks.step = CoilStep(coil, blocks.chords);
  blocks.perLayer = blocks.chords / kCoilBlockSteps + 1;
  blocks.layers = static_cast<std::int64_t>(coil.layers.size());
  return blocks;
}

// Hands over block `index`'s tracks and vias in the order written: on each
// layer the zero-length track on its first point, then its chords, each as
// onChord(next, previous, layer) with the unrounded points; before a layer
// after the first, onVia(point) on the point where the one before stopped,
// which is where it starts. A FloatingPointError stops it where it arises.
template <typename ChordSink, typename ViaSink>
void GenerateCoilBlock(const CoilParameters& coil, const CoilBlocks& blocks, std::int64_t index, ChordSink&& onChord,
                       ViaSink&& onVia) {
  const auto layer = static_cast<std::size_t>(index / blocks.perLayer);
  const std::int64_t first = index % blocks.perLayer * kCoilBlockSteps;
  const std::int64_t last = std::min(first + kCoilBlockSteps - 1, blocks.chords);
  MilPoint previous = CoilPoint(coil, blocks.step, blocks.chords, layer, std::max<std::int64_t>(first - 1, 0));
  if (first == 0 && layer > 0) onVia(previous);
  for (std::int64_t j = first; j <= last; ++j) {
    const MilPoint next = j == 0 ? previous : CoilPoint(coil, blocks.step, blocks.chords, layer, j);
    onChord(next, previous, coil.layers[layer]);
    previous = next;
  }
}

}  // namespace kelvane

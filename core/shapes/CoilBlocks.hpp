#pragma once

// A coil's tracks in blocks that can be made apart, on worker threads: each
// layer's points cut into blocks of kCoilBlockSteps, the via to a layer at
// the start of its first block. Every point is worked out from its layer and
// number alone, so that blocks made anywhere, in any number of threads, give
// the bytes of one pass from the first point to the last.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "shapes/CoilLayout.hpp"

namespace kelvane {

inline constexpr std::int64_t kCoilBlockSteps = 4096;

struct CoilBlocks {
  std::vector<LayerPath> paths;
  std::vector<std::int64_t> firstBlock;  // of each layer, and the count after the last
  std::vector<std::int32_t> layers;

  std::int64_t Count() const { return firstBlock.back(); }
  std::int64_t Steps() const {
    std::int64_t steps = 0;
    for (const LayerPath& path : paths) steps += path.Count();
    return steps;
  }
};

inline CoilBlocks BlocksOf(const CoilLayout& layout) {
  CoilBlocks blocks;
  blocks.firstBlock.push_back(0);
  for (std::size_t k = 0; k < layout.layers.size(); ++k) {
    blocks.paths.push_back(layout.PathOf(k));
    blocks.layers.push_back(layout.layers[k].layer);
    const std::int64_t perLayer = (blocks.paths.back().Count() + kCoilBlockSteps - 1) / kCoilBlockSteps;
    blocks.firstBlock.push_back(blocks.firstBlock.back() + perLayer);
  }
  return blocks;
}

// Hands over block `index`'s tracks and vias in the order written: on each
// layer the zero-length track on its first point, then its chords, each as
// onChord(next, previous, layer) with the unrounded points; before a layer
// after the first, onVia(point) on the via it starts at. A
// FloatingPointError stops it where it arises.
template <typename ChordSink, typename ViaSink>
void GenerateCoilBlock(const CoilBlocks& blocks, std::int64_t index, ChordSink&& onChord, ViaSink&& onVia) {
  const auto after = std::ranges::upper_bound(blocks.firstBlock, index);
  const auto layer = static_cast<std::size_t>(after - blocks.firstBlock.begin() - 1);
  const LayerPath& path = blocks.paths[layer];
  const std::int64_t first = (index - blocks.firstBlock[layer]) * kCoilBlockSteps;
  const std::int64_t last = std::min(first + kCoilBlockSteps, path.Count()) - 1;
  MilPoint previous = path.Point(std::max<std::int64_t>(first - 1, 0));
  if (first == 0 && layer > 0) onVia(previous);
  path.VisitPoints(first, last, [&](std::int64_t, const MilPoint& next) {
    onChord(next, previous, blocks.layers[layer]);
    previous = next;
  });
}

}  // namespace kelvane

#pragma once

// The pieces both KiCad boards are written of, the arc's and the coil's:
// the header, each item's coordinates and end, and the items made in ordered
// blocks on worker threads (see parallel/OrderedBlocks.hpp).

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "files/ByteSink.hpp"
#include "kicad/KiCadBoard.hpp"
#include "parallel/OrderedBlocks.hpp"

namespace kelvane {

enum class KiCadFileVersion { KiCad5, KiCad6 };

// An arc's or a coil's parameters as they stand on the KiCad board: centred
// on the origin for a paste, and with Y negated for KiCad's frame, which is
// exact and turns KiCad's downward Y into ours before the writer negates it
// back.
template <typename Shape>
Shape PlacedOnBoard(Shape shape, KiCadPlacement placement, bool kiCadFrame) {
  if (placement == KiCadPlacement::CentredOnOrigin) {
    shape.centreX = 0;
    shape.centreY = 0;
  }
  if (kiCadFrame) shape.centreY = -shape.centreY;
  return shape;
}

// KiCad 6 quotes layer names; KiCad 5 writes them bare.
std::string LayerName(std::string_view name, KiCadFileVersion version);

// The board's opening: its layers, F.Cu and B.Cu with the inner copper ones
// up to `deepest` (an inner copper layer, or any other for none) and
// `deepest` itself where it is graphic, and the net where `copper` has one.
std::string KiCadHeader(const KiCadLayer& deepest, const std::string& net, bool copper, KiCadFileVersion version);

// Each track's end, after its coordinates, as KiCad itself orders them.
std::string ItemTail(const std::string& net, const KiCadLayer& layer, std::int64_t width, KiCadFileVersion version);

// A via's end, after its place: through F.Cu and B.Cu, with the net. Throws
// as NanometresOf does for a size beyond KiCad.
std::string ViaTail(const ViaSize& via, const std::string& net, KiCadFileVersion version);

// " (at 25.4 -38.1)": a point with its name.
void AppendCoordinates(std::string& text, std::string_view name, const NanometrePoint& point);

struct ArcPiece {
  NanometrePoint start, mid, end;
};

// The arc in pieces of at most half a turn each, through its start, middle
// and end; none when it has no length.
std::vector<ArcPiece> ArcPieces(const ArcParameters& arc);

struct alignas(kCacheLine) KiCadBlock {
  std::string text;
  std::vector<Extended> lengths;  // of a coil's tracks in mils, in their order
  std::int64_t items = 0;         // made, or that would be when not writing
  std::exception_ptr error;       // the text holds the items before it
};

// The board: `opening` (holding `openingItems` items), blocks 0 to
// blockCount - 1 made by make(index, block, write) (which may throw, and
// with `write` false only looks for the error and counts the items) on up
// to `threads` workers, each handed to take(block) in order, then the
// closing parenthesis. Where the bytes made before an error would be kept,
// the blocks are first made without writing unless the caller is `certain`
// that none fails and some item is made, so that on an error nothing is
// emitted. A board that would hold no item is refused with KiCadEmptyError.
template <typename Make, typename Take>
void WriteKiCadBlocks(std::string opening, std::int64_t openingItems, std::int64_t blockCount, unsigned threads,
                      bool certain, const Make& make, const Take& take, PartialOutput partial, const ByteSink& emit) {
  bool write = true;
  std::int64_t items = openingItems;
  const auto makeBlock = [&](std::int64_t index, KiCadBlock& block) {
    block.text.clear();
    block.lengths.clear();
    block.items = 0;
    block.error = nullptr;
    try {
      make(index, block, write);
    } catch (...) {
      block.error = std::current_exception();
    }
  };
  const auto rethrow = [](const KiCadBlock& block) {
    if (block.error) std::rethrow_exception(block.error);
  };
  if (partial == PartialOutput::Kept && !certain) {
    write = false;
    MakeBlocksInOrderOn<KiCadBlock>(threads, blockCount, makeBlock, [&](const KiCadBlock& block) {
      rethrow(block);
      items += block.items;
    });
    if (items == 0) throw KiCadEmptyError();
    write = true;
    items = openingItems;
  }
  constexpr std::size_t kChunkSize = 1 << 16;
  std::string chunk = std::move(opening);
  MakeBlocksInOrderOn<KiCadBlock>(threads, blockCount, makeBlock, [&](const KiCadBlock& block) {
    chunk.append(block.text);
    if (chunk.size() >= kChunkSize || block.error) {
      emit(chunk);
      chunk.clear();
    }
    rethrow(block);
    items += block.items;
    take(block);
  });
  if (items == 0) throw KiCadEmptyError();
  emit(chunk.append(")\n"));
}

}  // namespace kelvane

#pragma once

// The arc as a KiCad board. Two forms:
// - segments (the default): the s-expression form KiCad 5 introduced (version
//   20171130), which KiCad 5 and later and pcb-rnd read: one segment per
//   chord on a copper layer, one graphic line per chord on silk or the board
//   outline;
// - arcs: KiCad 6's form (version 20211014), which KiCad 6 and later read:
//   one arc track (or graphic arc) through the arc's start, middle and end,
//   two for a sweep of a whole turn or more, which one arc cannot hold.
// Vias on the arc's points come after the tracks, in either form.
//
// Coordinates come from the engine's unrounded extended points: each X and Y
// in mils times 25400, rounded half to even to whole nanometres, written as
// the exact decimal in millimetres; Y is negated, as KiCad's Y grows down.

#include <cstdint>
#include <optional>
#include <string>

#include "arc/ArcTypes.hpp"
#include "files/ByteSink.hpp"
#include "kicad/KiCadText.hpp"
#include "pcb/Layers.hpp"
#include "shapes/Ring.hpp"

namespace kelvane {

// The KiCad layer of one of ours, or none for those without a counterpart
// (the layer table's planes, Keep out and Multi, its prompt and -1).
std::optional<KiCadLayer> KiCadLayerOf(std::int32_t layer);

enum class KiCadForm { Segments, Arcs };

// Where the arc stands on the KiCad board.
enum class KiCadPlacement {
  AsGiven,          // the centre at the arc's X and Y
  CentredOnOrigin,  // the centre at (0, 0), so that a paste puts it on the cursor
};

// How any shape is written as a KiCad board.
struct KiCadOptions {
  std::string net;  // of the copper; empty for none
  KiCadForm form = KiCadForm::Segments;
  KiCadPlacement placement = KiCadPlacement::AsGiven;
  // X and Y as KiCad shows them, Y growing down: the centre lands at those
  // coordinates, and the shape still runs clockwise from straight above it.
  bool kiCadFrame = false;
};

struct KiCadArc {
  ArcParameters arc;       // its width is not used: widthMils is
  Extended widthMils = 0;  // exact, for widths given in millimetres
  KiCadOptions options;
  // Vias through F.Cu and B.Cu on the arc's points, with the net; and
  // whether the arc's own tracks are written as well.
  std::optional<ViaSize> vias;
  bool tracks = true;
};

struct KiCadWriting {
  // Worker threads for a long arc's items; 1 makes them on the calling
  // thread. The bytes are the same.
  unsigned threads = 1;
  // What an error leaves of the bytes emitted before it.
  PartialOutput partial = PartialOutput::Kept;
};

// Writes the board to `emit` in chunks. A FloatingPointError, or a
// KiCadRangeError for a length beyond what KiCad holds, stops it where it
// arises. Where the bytes before it would be kept, nothing is emitted then:
// an arc that could fail anywhere is first worked out whole without writing.
// The layer must have a KiCad counterpart.
void WriteKiCadBoard(const KiCadArc& arc, const ByteSink& emit, const KiCadWriting& writing = {});

}  // namespace kelvane

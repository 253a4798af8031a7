#pragma once

// The arc as a KiCad board in the s-expression form that KiCad 5 introduced
// (version 20171130), which KiCad 5 and later and pcb-rnd read: one segment
// per chord on a copper layer, one graphic line per chord on silk or the
// board outline.
//
// Coordinates come from the engine's unrounded extended points: each X and Y
// in mils times 25400, rounded half to even to whole nanometres, written as
// the exact decimal in millimetres; Y is negated, as KiCad's Y grows down.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "arc/ArcTypes.hpp"
#include "files/ByteSink.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

inline constexpr std::int64_t kNanometresPerMil = 25400;
// The farthest from the origin a KiCad length reaches: 2147.483647 mm.
inline constexpr std::int64_t kKiCadMostNanometres = 2147483647;

// An arc that reaches beyond what KiCad holds; what() says how far.
class KiCadRangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The KiCad layer of one of ours, or none for those without a counterpart
// (the layer table's planes, Keep out and Multi, its prompt and -1).
std::optional<KiCadLayer> KiCadLayerOf(std::int32_t layer);

struct KiCadArc {
  ArcParameters arc;       // its width is not used: widthMils is
  Extended widthMils = 0;  // exact, for widths given in millimetres
  std::string net;         // for copper; empty for none
};

// "25.4", "-0.000001", "0": nanometres as millimetres, exactly.
std::string Millimetres(std::int64_t nanometres);

// Whether the text is valid UTF-8, as KiCad's names must be.
bool IsValidUtf8(std::string_view text);

// A string as KiCad reads it back: quoted, with \, " and control characters
// escaped.
std::string QuotedForKiCad(std::string_view text);

// Writes the board to `emit` in chunks. The arc is first worked out whole
// without writing, so that on a FloatingPointError, or a KiCadRangeError for
// a length beyond what KiCad holds, nothing is emitted.
// The layer must have a KiCad counterpart.
void WriteKiCadBoard(const KiCadArc& arc, const ByteSink& emit);

}  // namespace kelvane

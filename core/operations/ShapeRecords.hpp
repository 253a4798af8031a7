#pragma once

// The records of the shapes beside the arc in the PCB text, made as the
// arc's are: in ordered blocks on up to `threads` worker threads (no more
// than the processors, and one for a small shape), the same bytes in the same
// order as on one thread. A FloatingPointError stops the making where it
// arises: every record before it is emitted, then the error goes on.

#include <optional>
#include <string_view>

#include "files/ByteSink.hpp"
#include "numbers/Extended.hpp"
#include "shapes/Coil.hpp"
#include "shapes/CoilLayout.hpp"
#include "shapes/Ring.hpp"

namespace kelvane {

// The coil's FT records and the FV records of the vias between its layers,
// in the order GenerateCoilBlock hands them over; gives the length of its
// tracks as written, added up from the first track to the last.
Extended GenerateCoilRecords(const CoilLayout& layout, const CoilParameters& coil, std::string_view lineBreak,
                             const ByteSink& emit, unsigned threads);

// An FV record (`vias`) or an FP record (`pads`, named 1, 2, … on the arc's
// layer) on each of the ring's points, as GenerateRingPoints gives them.
struct RingItems {
  std::optional<ViaSize> vias;
  std::optional<PadSize> pads;
};
void GenerateRingRecords(const ArcParameters& arc, const RingItems& items, std::string_view lineBreak,
                         const ByteSink& emit, unsigned threads);

}  // namespace kelvane

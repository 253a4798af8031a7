#pragma once

// Making any shape's text from its request: the PCB text or a KiCad board,
// on any number of threads, to any byte sink or into a file.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "arc/ArcWarnings.hpp"
#include "autotrax/writer/PcbTextGeneration.hpp"
#include "files/ByteSink.hpp"
#include "operations/BoardAccess.hpp"
#include "operations/CoilFigures.hpp"
#include "operations/Request.hpp"

namespace kelvane {

// Warnings are told as they arise: those of the values before any byte is
// made, so that they stand before an error that cuts the making short.
using WarningSink = std::function<void(const ArcWarning&)>;

// What the making tells of the shape beyond its bytes.
struct MadeShape {
  // Of the arc's tracks in the PCB text, where they are written; a KiCad
  // board counts nothing.
  GenerationSummary arcTracks;
  // A coil's ends, length and inductance.
  std::optional<CoilFigures> coil;
  // Copper laid on a board: what was made, and what was left out.
  std::optional<FenceOnBoard> fence;
  std::optional<TeardropsOnBoard> teardrops;
  // A bus's corners rounded, one arc each.
  std::size_t busCorners = 0;
};

// KiCad refuses a paste of tracks on a layer the board has not got, and a
// new board has only the outer two: the warning of an inner copper layer.
std::optional<ArcWarning> InnerKiCadLayerWarning(std::int32_t layer);

// Tells what the shape's values warn of, as MakeShapeText does first; for a
// use that goes on to other work before making the text.
void TellValueWarnings(const Request& request, const WarningSink& warn);

// Makes the shape's text into `out`. Warns of the values, then of what the
// making finds (tracks of the PCB text that round to zero length, a ring's
// items that overlap). Throws FloatingPointError where the arithmetic fails,
// after the text made before it; RequestError for what the format cannot
// hold (OutputProblemOf); std::invalid_argument for a coil or corner whose
// values cannot be made, which ReadRequest refuses first, and for copper
// that follows a board but was not laid on one (operations/BoardCopper.hpp).
MadeShape MakeShapeText(const Request& request, const ByteSink& out, const WarningSink& warn = {});

// The same into a file, replaced whole or left as it was; the warnings of
// the values come before the file is opened. A recovery copy beside the
// file (files/RecoveryCopy.hpp) is first finished or discarded as `recovery`
// says; none leaves it, and the write is refused (RecoveryPending).
MadeShape WriteShapeToFile(const Request& request, const std::string& path, const WarningSink& warn = {},
                           std::optional<RecoveryChoice> recovery = std::nullopt);

// MakeShapeText without the warnings of the values, for a use that told them
// before. A KiCad board is written straight away where `out` discards what it
// was handed should the making throw; else it is first worked out whole where
// it could fail, so that an error emits nothing.
MadeShape MakeShapeTextOnly(const Request& request, const ByteSink& out, const WarningSink& warn,
                            PartialOutput partial = PartialOutput::Kept);

}  // namespace kelvane

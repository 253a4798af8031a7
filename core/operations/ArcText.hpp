#pragma once

// Making an arc's text: the PCB text or a KiCad board, on any number of
// threads, to any byte sink or file.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "arc/ArcTypes.hpp"
#include "arc/ArcWarnings.hpp"
#include "autotrax/model/PcbGrammar.hpp"
#include "autotrax/writer/PcbTextGeneration.hpp"
#include "kicad/KiCadBoard.hpp"
#include "operations/WholeFile.hpp"

namespace kelvane {

enum class ArcFormat { Autotrax, KiCad };

struct ArcRequest {
  ArcParameters arc;
  ArcFormat format = ArcFormat::Autotrax;
  // The PCB text's parts and line ends.
  PcbTextParts parts = PcbTextParts::Whole;
  std::string_view lineBreak = kPcbLineEnd;
  // Worker threads for a large arc's text; 1 makes it on the calling thread.
  unsigned threads = 1;
  // The width exactly as given, in mils, where it was not a whole number of
  // mils (a width given in millimetres): a KiCad board takes it so, and the
  // warnings tell of it in the unit it was given in.
  std::optional<Extended> widthMils;
  LengthUnit widthUnit = LengthUnit::Mil;
  // The net of a KiCad board's copper, empty for none; its form, where it
  // puts the arc, and whether X and Y are KiCad's own (Y down).
  std::string net;
  KiCadForm kiCadForm = KiCadForm::Segments;
  KiCadPlacement placement = KiCadPlacement::AsGiven;
  bool kiCadFrame = false;
};

// Sets a width given in millimetres: kept exact in mils for a KiCad board
// and the warnings, rounded to whole mils for the PCB text. False, and the
// request as it was, where the whole mils are beyond 32 bits.
bool SetWidthInMillimetres(ArcRequest& request, Extended millimetres);

// Warnings are told as they arise: those of the values before any byte is
// made, so that they stand before an error that cuts the making short.
using WarningSink = std::function<void(const ArcWarning&)>;

struct ArcTextResult {
  GenerationSummary summary;  // of the PCB text; a KiCad board counts nothing
};

// A KiCad board needs a layer with a KiCad counterpart.
bool FitsKiCad(const ArcParameters& arc);

// The KiCad board of the request; throws std::runtime_error for a layer
// without a KiCad counterpart.
KiCadArc KiCadArcOf(const ArcRequest& request);

// KiCad refuses a paste of tracks on a layer the board has not got, and a
// new board has only the outer two: the warning of an inner copper layer.
std::optional<ArcWarning> InnerKiCadLayerWarning(std::int32_t layer);

// Tells what the arc's values warn of, as MakeArcText does first; for a use
// that goes on to other work before making the text.
void TellValueWarnings(const ArcRequest& request, const WarningSink& warn);

// MakeArcText without the warnings of the values: only the text and what
// it alone tells. A KiCad board is written straight away where `out`
// discards what it was handed should the making throw; else it is first
// worked out whole where it could fail, so that an error emits nothing.
ArcTextResult MakeTextOnly(const ArcRequest& request, const ByteSink& out, const WarningSink& warn,
                           PartialOutput partial = PartialOutput::Kept);

// Makes the arc's text into `out`. Warns of the values, then (for the PCB
// text) of tracks that round to zero length; a KiCad board leaves those out,
// so it has none to warn of. Throws FloatingPointError where the arithmetic
// fails, after the text made before it, and std::runtime_error for a KiCad
// board on a layer without a KiCad counterpart.
ArcTextResult MakeArcText(const ArcRequest& request, const ByteSink& out, const WarningSink& warn = {});

// The same into a file, replaced whole or left as it was; the warnings of
// the values come before the file is opened.
ArcTextResult WriteArcTextToFile(const ArcRequest& request, const std::string& path, const WarningSink& warn = {});

}  // namespace kelvane

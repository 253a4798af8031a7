#include "operations/ArcText.hpp"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "autotrax/writer/ParallelPcbText.hpp"
#include "kicad/KiCadBoard.hpp"

namespace kelvane {

std::optional<ArcWarning> InnerKiCadLayerWarning(std::int32_t ours) {
  const std::optional<KiCadLayer> layer = KiCadLayerOf(ours);
  if (!layer || layer->use != KiCadLayerUse::Copper || layer->number == 0 || layer->number == 31) return std::nullopt;
  const std::string name(layer->name);
  return ArcWarning{ArcWarningKind::InnerKiCadLayer,
                    name + " is an inner layer: KiCad refuses to paste these tracks into a board without it",
                    {name}};
}

bool FitsKiCad(const ArcParameters& arc) { return KiCadLayerOf(arc.layer).has_value(); }

KiCadArc KiCadArcOf(const ArcRequest& request) {
  if (!FitsKiCad(request.arc)) {
    throw std::runtime_error("Layer " + std::to_string(request.arc.layer) + " has no KiCad counterpart");
  }
  KiCadArc kicad;
  kicad.arc = request.arc;
  kicad.widthMils = request.widthMils.value_or(request.arc.width);
  kicad.net = request.net;
  kicad.form = request.kiCadForm;
  kicad.placement = request.placement;
  kicad.kiCadFrame = request.kiCadFrame;
  return kicad;
}

bool SetWidthInMillimetres(ArcRequest& request, Extended millimetres) {
  const Extended mils = MilsOf(millimetres, LengthUnit::Millimetre);
  const Extended whole = std::rint(mils);
  if (!(whole >= INT32_MIN && whole <= INT32_MAX)) return false;
  request.arc.width = static_cast<std::int32_t>(whole);
  request.widthMils = mils;
  request.widthUnit = LengthUnit::Millimetre;
  return true;
}

void TellValueWarnings(const ArcRequest& request, const WarningSink& warn) {
  if (!warn) return;
  const WidthAsGiven width{request.widthMils.value_or(request.arc.width), request.widthUnit,
                           request.format == ArcFormat::KiCad};
  for (const ArcWarning& warning : WarningsOfValues(request.arc, width)) warn(warning);
  if (request.format != ArcFormat::KiCad) return;
  if (auto inner = InnerKiCadLayerWarning(request.arc.layer)) warn(*inner);
}

ArcTextResult MakeTextOnly(const ArcRequest& request, const ByteSink& out, const WarningSink& warn,
                           PartialOutput partial) {
  if (request.format == ArcFormat::KiCad) {
    WriteKiCadBoard(KiCadArcOf(request), out, {request.threads, partial});
    return {};
  }
  ArcTextResult result;
  result.summary = GeneratePcbTextInParallel(request.arc, request.lineBreak, out, request.parts, request.threads);
  auto zeroLength = ZeroLengthWarning(request.arc, result.summary.zeroLengthTracks);
  if (zeroLength && warn) warn(*zeroLength);
  return result;
}

ArcTextResult MakeArcText(const ArcRequest& request, const ByteSink& out, const WarningSink& warn) {
  TellValueWarnings(request, warn);
  return MakeTextOnly(request, out, warn);
}

ArcTextResult WriteArcTextToFile(const ArcRequest& request, const std::string& path, const WarningSink& warn) {
  TellValueWarnings(request, warn);
  ArcTextResult result;
  WriteWholeFile(
      path, [&](const ByteSink& out, PartialOutput partial) { result = MakeTextOnly(request, out, warn, partial); });
  return result;
}

}  // namespace kelvane

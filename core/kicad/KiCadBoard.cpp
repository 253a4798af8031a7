#include "kicad/KiCadBoard.hpp"

#include <cstdio>

#include "arc/ArcGenerator.hpp"
#include "kelvane/Version.hpp"

namespace kelvane {

namespace {

constexpr std::size_t kChunkSize = 1 << 16;

// KiCad's Y grows down, so it is negated for the arc to look as it does here.
NanometrePoint Nanometres(const MilPoint& mils) {
  return {RoundToInt64(CheckedMultiply(mils.x, kNanometresPerMil)),
          RoundToInt64(-CheckedMultiply(mils.y, kNanometresPerMil))};
}

// Hands over each chord whose ends are two different nanometre points.
template <typename ChordSink>
void GenerateNanometreChords(const ArcParameters& arc, ChordSink&& onChord) {
  GenerateChords(arc, [&onChord](const MilPoint& next, const MilPoint& previous) {
    const NanometrePoint end = Nanometres(next);
    const NanometrePoint start = Nanometres(previous);
    if (start != end) onChord(start, end);
  });
}

void AppendDeclaration(std::string& text, int number, std::string_view name, std::string_view type) {
  text.append("    (").append(std::to_string(number)).append(" ").append(name).append(" ").append(type).append(")\n");
}

// KiCad takes only an even number of copper layers: the front, the back and
// inner ones up to the one used, rounded up to a pair.
std::string LayerDeclarations(const KiCadLayer& used) {
  const KiCadLayer front = *KiCadLayerOf(kTopLayer);
  const KiCadLayer back = *KiCadLayerOf(kBottomLayer);
  std::string text = "  (layers\n";
  AppendDeclaration(text, front.number, front.name, "signal");
  const int inner = used.use == KiCadLayerUse::Copper && used.number != back.number ? used.number : 0;
  for (int n = 1; n <= (inner + 1) / 2 * 2; ++n) {
    AppendDeclaration(text, n, std::string("In").append(std::to_string(n)).append(".Cu"), "signal");
  }
  AppendDeclaration(text, back.number, back.name, "signal");
  if (used.use == KiCadLayerUse::Graphic) AppendDeclaration(text, used.number, used.name, "user");
  return text.append("  )\n");
}

std::string Header(const KiCadArc& arc, const KiCadLayer& layer) {
  std::string text("(kicad_pcb (version 20171130) (host kelvane ");
  text.append(kVersion).append(")\n  (general\n    (thickness 1.6)\n  )\n  (page A4)\n");
  text.append(LayerDeclarations(layer)).append("  (net 0 \"\")\n");
  if (!arc.net.empty() && layer.use == KiCadLayerUse::Copper) text.append("  (net 1 ").append(QuotedForKiCad(arc.net)).append(")\n");
  return text;
}

}  // namespace

std::optional<KiCadLayer> KiCadLayerOf(std::int32_t layer) {
  const Layer* ours = LayerOf(layer);
  return ours != nullptr ? ours->kicad : std::nullopt;
}

std::string Millimetres(std::int64_t nanometres) {
  constexpr std::uint64_t kPerMillimetre = 1000000;
  const bool negative = nanometres < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(nanometres) : static_cast<std::uint64_t>(nanometres);
  std::string text(negative ? "-" : "");
  text.append(std::to_string(magnitude / kPerMillimetre));
  std::uint64_t fraction = magnitude % kPerMillimetre;
  if (fraction == 0) return text;
  int digits = 6;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  const std::string decimals = std::to_string(fraction);
  return text.append(".").append(static_cast<std::size_t>(digits) - decimals.size(), '0').append(decimals);
}

std::string QuotedForKiCad(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[5];
          std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(c));
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

void WriteKiCadBoard(const KiCadArc& arc, const ByteSink& emit) {
  const KiCadLayer layer = *KiCadLayerOf(arc.arc.layer);
  const std::int64_t width = RoundToInt64(CheckedMultiply(arc.widthMils, kNanometresPerMil));
  GenerateNanometreChords(arc.arc, [](const NanometrePoint&, const NanometrePoint&) {});

  // Each item's end, after its coordinates, as KiCad itself orders them.
  std::string tail;
  if (layer.use == KiCadLayerUse::Copper) {
    tail.append(" (width ").append(Millimetres(width)).append(") (layer ").append(layer.name).append(")");
    tail.append(arc.net.empty() ? " (net 0))\n" : " (net 1))\n");
  } else {
    tail.append(" (layer ").append(layer.name).append(") (width ").append(Millimetres(width)).append("))\n");
  }
  const std::string head = layer.use == KiCadLayerUse::Copper ? "  (segment (start " : "  (gr_line (start ";
  std::string chunk = Header(arc, layer);
  GenerateNanometreChords(arc.arc, [&](const NanometrePoint& start, const NanometrePoint& end) {
    chunk.append(head).append(Millimetres(start.x)).append(" ").append(Millimetres(start.y));
    chunk.append(") (end ").append(Millimetres(end.x)).append(" ").append(Millimetres(end.y)).append(")").append(tail);
    if (chunk.size() >= kChunkSize) {
      emit(chunk);
      chunk.clear();
    }
  });
  emit(chunk.append(")\n"));
}

}  // namespace kelvane

#include "kicad/KiCadBoard.hpp"

#include <cstdio>

#include "arc/ArcGenerator.hpp"
#include "kelvane/Version.hpp"

namespace kelvane {

namespace {

constexpr std::size_t kChunkSize = 1 << 16;

// KiCad keeps lengths in 32-bit nanometres and clamps what lies beyond, which
// would fold the arc onto the sheet's edge: such a length is refused.
std::int64_t WithinKiCad(std::int64_t nanometres) {
  if (nanometres < -kKiCadMostNanometres || nanometres > kKiCadMostNanometres) {
    throw KiCadRangeError("the arc reaches " + Millimetres(nanometres) + " mm, beyond the " +
                          Millimetres(kKiCadMostNanometres) + " mm that KiCad holds");
  }
  return nanometres;
}

std::int64_t NanometresOf(Extended mils) { return WithinKiCad(RoundToInt64(CheckedMultiply(mils, kNanometresPerMil))); }

// KiCad's Y grows down, so it is negated for the arc to look as it does here.
NanometrePoint Nanometres(const MilPoint& mils) { return {NanometresOf(mils.x), NanometresOf(-mils.y)}; }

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

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The continuation bytes a lead byte takes, and the least code point
    // that needs them (so that no overlong form passes).
    const int more = lead < 0x80 ? 0 : lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                                 : lead >= 0xF0 && lead <= 0xF4    ? 3
                                                                   : -1;
    if (more < 0 || text.size() - i <= static_cast<std::size_t>(more)) return false;
    char32_t code = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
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
  const std::int64_t width = NanometresOf(arc.widthMils);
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

#include "kicad/KiCadBoard.hpp"

#include <cmath>

#include "arc/ArcGenerator.hpp"
#include "kelvane/Version.hpp"

namespace kelvane {

namespace {

constexpr std::size_t kChunkSize = 1 << 16;

enum class FileVersion { KiCad5, KiCad6 };

// The arc as it stands on the KiCad board. Negating the centre's Y is exact,
// and turns KiCad's downward Y into ours before the writer negates it back.
ArcParameters PlacedArc(const KiCadArc& kicad) {
  ArcParameters arc = kicad.arc;
  if (kicad.placement == KiCadPlacement::CentredOnOrigin) {
    arc.centreX = 0;
    arc.centreY = 0;
  }
  if (kicad.kiCadFrame) arc.centreY = -arc.centreY;
  return arc;
}

// Hands over each chord whose ends are two different nanometre points.
template <typename ChordSink>
void GenerateNanometreChords(const ArcParameters& arc, ChordSink&& onChord) {
  GenerateChords(arc, [&onChord](const MilPoint& next, const MilPoint& previous) {
    const NanometrePoint end = KiCadPointOf(next);
    const NanometrePoint start = KiCadPointOf(previous);
    if (start != end) onChord(start, end);
  });
}

// KiCad 6 quotes layer names; KiCad 5 writes them bare.
std::string LayerName(std::string_view name, FileVersion version) {
  return version == FileVersion::KiCad6 ? QuotedForKiCad(name) : std::string(name);
}

void AppendDeclaration(std::string& text, int number, std::string_view name, std::string_view type,
                       FileVersion version) {
  text.append("    (").append(std::to_string(number)).append(" ").append(LayerName(name, version)).append(" ");
  text.append(type).append(")\n");
}

// KiCad takes only an even number of copper layers: the front, the back and
// inner ones up to the one used, rounded up to a pair.
std::string LayerDeclarations(const KiCadLayer& used, FileVersion version) {
  const KiCadLayer front = *KiCadLayerOf(kTopLayer);
  const KiCadLayer back = *KiCadLayerOf(kBottomLayer);
  std::string text = "  (layers\n";
  AppendDeclaration(text, front.number, front.name, "signal", version);
  const int inner = used.use == KiCadLayerUse::Copper && used.number != back.number ? used.number : 0;
  for (int n = 1; n <= (inner + 1) / 2 * 2; ++n) {
    AppendDeclaration(text, n, std::string("In").append(std::to_string(n)).append(".Cu"), "signal", version);
  }
  AppendDeclaration(text, back.number, back.name, "signal", version);
  if (used.use == KiCadLayerUse::Graphic) AppendDeclaration(text, used.number, used.name, "user", version);
  return text.append("  )\n");
}

std::string Header(const KiCadArc& arc, const KiCadLayer& layer, FileVersion version) {
  std::string text = version == FileVersion::KiCad6
                         ? std::string("(kicad_pcb (version 20211014) (generator kelvane)\n")
                         : std::string("(kicad_pcb (version 20171130) (host kelvane ").append(kVersion).append(")\n");
  text.append("  (general\n    (thickness 1.6)\n  )\n");
  text.append(version == FileVersion::KiCad6 ? "  (paper \"A4\")\n" : "  (page A4)\n");
  text.append(LayerDeclarations(layer, version)).append("  (net 0 \"\")\n");
  const bool copper = layer.use == KiCadLayerUse::Copper || arc.vias;
  if (!arc.net.empty() && copper) text.append("  (net 1 ").append(QuotedForKiCad(arc.net)).append(")\n");
  return text;
}

std::string NetOf(const KiCadArc& arc) { return arc.net.empty() ? " (net 0))\n" : " (net 1))\n"; }

// Each item's end, after its coordinates, as KiCad itself orders them.
std::string ItemTail(const KiCadArc& arc, const KiCadLayer& layer, std::int64_t width, FileVersion version) {
  const std::string name = LayerName(layer.name, version);
  std::string tail;
  if (layer.use == KiCadLayerUse::Copper) {
    tail.append(" (width ").append(Millimetres(width)).append(") (layer ").append(name).append(")");
    return tail.append(NetOf(arc));
  }
  return tail.append(" (layer ").append(name).append(") (width ").append(Millimetres(width)).append("))\n");
}

std::string Coordinates(std::string_view name, const NanometrePoint& point) {
  return std::string(" (")
      .append(name)
      .append(" ")
      .append(Millimetres(point.x))
      .append(" ")
      .append(Millimetres(point.y))
      .append(")");
}

// A via on each of the arc's points, worked out whole before any is written.
std::string Vias(const KiCadArc& kicad, const ArcParameters& arc, FileVersion version) {
  if (!kicad.vias) return {};
  const std::string tail = std::string(" (size ")
                               .append(Millimetres(NanometresOf(kicad.vias->diameter)))
                               .append(") (drill ")
                               .append(Millimetres(NanometresOf(kicad.vias->drill)))
                               .append(") (layers ")
                               .append(LayerName("F.Cu", version))
                               .append(" ")
                               .append(LayerName("B.Cu", version))
                               .append(")")
                               .append(NetOf(kicad));
  std::string text;
  GenerateRingPoints(arc, [&](const MilPoint& point) {
    text.append("  (via").append(Coordinates("at", KiCadPointOf(point))).append(tail);
  });
  return text;
}

void WriteSegments(const KiCadArc& kicad, const ArcParameters& arc, const KiCadLayer& layer, std::int64_t width,
                   const ByteSink& emit) {
  GenerateNanometreChords(arc, [](const NanometrePoint&, const NanometrePoint&) {});
  const std::string vias = Vias(kicad, arc, FileVersion::KiCad5);
  const std::string tail = ItemTail(kicad, layer, width, FileVersion::KiCad5);
  const std::string head = layer.use == KiCadLayerUse::Copper ? "  (segment" : "  (gr_line";
  std::string chunk = Header(kicad, layer, FileVersion::KiCad5);
  if (kicad.tracks) {
    GenerateNanometreChords(arc, [&](const NanometrePoint& start, const NanometrePoint& end) {
      chunk.append(head).append(Coordinates("start", start)).append(Coordinates("end", end)).append(tail);
      if (chunk.size() >= kChunkSize) {
        emit(chunk);
        chunk.clear();
      }
    });
  }
  emit(chunk.append(vias).append(")\n"));
}

struct ArcPiece {
  NanometrePoint start, mid, end;
};

// The arc in pieces of less than a whole turn, each through its start, middle
// and end; none when it has no length.
std::vector<ArcPiece> ArcPieces(const ArcParameters& arc) {
  const Extended sweep = CheckedSubtract(arc.endAngle, arc.startAngle);
  const int pieces = static_cast<int>(std::floor(std::fabs(sweep) / 360)) + 1;
  const Extended step = CheckedDivide(sweep, static_cast<Extended>(2 * pieces));
  std::vector<ArcPiece> result;
  for (int k = 0; k < pieces; ++k) {
    const auto at = [&](int half) { return KiCadPointOf(PointOnCircle(arc, AngleOfStep(arc, step, 2 * k + half))); };
    const ArcPiece piece{at(0), at(1), at(2)};
    if (piece.start != piece.mid || piece.mid != piece.end) result.push_back(piece);
  }
  return result;
}

void WriteArcs(const KiCadArc& kicad, const ArcParameters& arc, const KiCadLayer& layer, std::int64_t width,
               const ByteSink& emit) {
  const std::vector<ArcPiece> pieces = kicad.tracks ? ArcPieces(arc) : std::vector<ArcPiece>{};
  const std::string vias = Vias(kicad, arc, FileVersion::KiCad6);
  const std::string tail = ItemTail(kicad, layer, width, FileVersion::KiCad6);
  const std::string head = layer.use == KiCadLayerUse::Copper ? "  (arc" : "  (gr_arc";
  std::string text = Header(kicad, layer, FileVersion::KiCad6);
  for (const ArcPiece& piece : pieces) {
    text.append(head).append(Coordinates("start", piece.start)).append(Coordinates("mid", piece.mid));
    text.append(Coordinates("end", piece.end)).append(tail);
  }
  emit(text.append(vias).append(")\n"));
}

}  // namespace

std::optional<KiCadLayer> KiCadLayerOf(std::int32_t layer) {
  const Layer* ours = LayerOf(layer);
  return ours != nullptr ? ours->kicad : std::nullopt;
}

void WriteKiCadBoard(const KiCadArc& kicad, const ByteSink& emit) {
  const KiCadLayer layer = *KiCadLayerOf(kicad.arc.layer);
  const std::int64_t width = NanometresOf(kicad.widthMils);
  const ArcParameters arc = PlacedArc(kicad);
  if (kicad.form == KiCadForm::Arcs) WriteArcs(kicad, arc, layer, width, emit);
  else WriteSegments(kicad, arc, layer, width, emit);
}

}  // namespace kelvane

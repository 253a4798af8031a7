#include "kicad/KiCadBoard.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "arc/ArcGenerator.hpp"
#include "kelvane/Version.hpp"
#include "kicad/KiCadItems.hpp"
#include "parallel/OrderedBlocks.hpp"

namespace kelvane {

std::string LayerName(std::string_view name, KiCadFileVersion version) {
  return version == KiCadFileVersion::KiCad6 ? QuotedForKiCad(name) : std::string(name);
}

namespace {

void AppendDeclaration(std::string& text, int number, std::string_view name, std::string_view type,
                       KiCadFileVersion version) {
  text.append("    (").append(std::to_string(number)).append(" ").append(LayerName(name, version)).append(" ");
  text.append(type).append(")\n");
}

// KiCad takes only an even number of copper layers: the front, the back and
// inner ones up to the one used, rounded up to a pair.
std::string LayerDeclarations(const KiCadLayer& used, KiCadFileVersion version) {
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

std::string NetOf(const std::string& net) { return net.empty() ? " (net 0))\n" : " (net 1))\n"; }

}  // namespace

std::string KiCadHeader(const KiCadLayer& deepest, const std::string& net, bool copper, KiCadFileVersion version) {
  std::string text = version == KiCadFileVersion::KiCad6
                         ? std::string("(kicad_pcb (version 20211014) (generator kelvane)\n")
                         : std::string("(kicad_pcb (version 20171130) (host kelvane ").append(kVersion).append(")\n");
  text.append("  (general\n    (thickness 1.6)\n  )\n");
  text.append(version == KiCadFileVersion::KiCad6 ? "  (paper \"A4\")\n" : "  (page A4)\n");
  text.append(LayerDeclarations(deepest, version)).append("  (net 0 \"\")\n");
  if (!net.empty() && copper) text.append("  (net 1 ").append(QuotedForKiCad(net)).append(")\n");
  return text;
}

std::string ItemTail(const std::string& net, const KiCadLayer& layer, std::int64_t width, KiCadFileVersion version) {
  const std::string name = LayerName(layer.name, version);
  std::string tail;
  if (layer.use == KiCadLayerUse::Copper) {
    tail.append(" (width ").append(Millimetres(width)).append(") (layer ").append(name).append(")");
    return tail.append(NetOf(net));
  }
  return tail.append(" (layer ").append(name).append(") (width ").append(Millimetres(width)).append("))\n");
}

std::string ViaTail(const ViaSize& via, const std::string& net, KiCadFileVersion version) {
  return std::string(" (size ")
      .append(Millimetres(NanometresOf(via.diameter)))
      .append(") (drill ")
      .append(Millimetres(NanometresOf(via.drill)))
      .append(") (layers ")
      .append(LayerName(LayerOf(kTopLayer)->kicad->name, version))
      .append(" ")
      .append(LayerName(LayerOf(kBottomLayer)->kicad->name, version))
      .append(")")
      .append(NetOf(net));
}

void AppendCoordinates(std::string& text, std::string_view name, const NanometrePoint& point) {
  char line[8 + 2 * kMostMillimetreCharacters];
  char* at = line;
  *at++ = ' ';
  *at++ = '(';
  at = std::copy(name.begin(), name.end(), at);
  *at++ = ' ';
  at = WriteMillimetres(at, point.x);
  *at++ = ' ';
  at = WriteMillimetres(at, point.y);
  *at++ = ')';
  text.append(line, at);
}

// The arc in pieces of at most half a turn each, through its start, middle
// and end; none when it has no length. KiCad finds each piece's circle from
// its three points and takes the shorter way round it: a piece of nearly a
// whole turn, its end just short of its start, it reads as a tiny arc.
std::vector<ArcPiece> ArcPieces(const ArcParameters& arc) {
  const Extended sweep = CheckedSubtract(arc.endAngle, arc.startAngle);
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 180)));
  const Extended step = CheckedDivide(sweep, static_cast<Extended>(2 * pieces));
  std::vector<ArcPiece> result;
  for (int k = 0; k < pieces; ++k) {
    const auto at = [&](int half) { return KiCadPointOf(PointOnCircle(arc, AngleOfStep(arc, step, 2 * k + half))); };
    const ArcPiece piece{at(0), at(1), at(2)};
    if (piece.start != piece.mid || piece.mid != piece.end) result.push_back(piece);
  }
  return result;
}

namespace {

// The arc's steps are made in blocks of this many, on worker threads where
// the arc is long (see parallel/OrderedBlocks.hpp): first its chords, then the vias
// on its points.
constexpr std::int64_t kBlockSteps = 4096;

// What every block is made from, formed once before any block: the start
// point and the step as GenerateChords forms them, and the items' lines.
struct KiCadJob {
  const ArcParameters& arc;
  MilPoint start;
  Extended step = 0;
  std::int64_t chordBlocks = 0;  // blocks of chords; those after them are of vias
  std::int64_t viaBlocks = 0;
  std::string chordHead, chordTail;
  bool lastViaIsFirst = false;
  std::string viaTail;
  std::exception_ptr viaError;  // of the vias' size or drill, told where the vias begin

  std::int64_t Blocks() const { return chordBlocks + viaBlocks; }
};

std::int64_t BlocksOf(std::int64_t steps) { return steps <= 0 ? 0 : (steps + kBlockSteps - 1) / kBlockSteps; }

// The point of step i, as GenerateChords makes it.
MilPoint PointOfStep(const KiCadJob& job, std::int64_t i) {
  return PointOnCircle(job.arc, AngleOfStep(job.arc, job.step, i));
}

// The chords of a block's steps whose ends are two different nanometre
// points, each from the point of the step before it.
void MakeChords(const KiCadJob& job, std::int64_t first, std::int64_t last, std::string& text, std::int64_t& items,
                bool write) {
  NanometrePoint previous = KiCadPointOf(first == 0 ? job.start : PointOfStep(job, first - 1));
  for (std::int64_t i = first; i <= last; ++i) {
    const NanometrePoint next = KiCadPointOf(PointOfStep(job, i));
    if (next != previous) ++items;
    if (write && next != previous) {
      text.append(job.chordHead);
      AppendCoordinates(text, "start", previous);
      AppendCoordinates(text, "end", next);
      text.append(job.chordTail);
    }
    previous = next;
  }
}

// A via on each of a block's points, but the last where it is the first.
void MakeVias(const KiCadJob& job, std::int64_t first, std::int64_t last, std::string& text, std::int64_t& items,
              bool write) {
  if (job.viaError) std::rethrow_exception(job.viaError);
  if (job.lastViaIsFirst && last == job.arc.points) --last;
  for (std::int64_t i = first; i <= last; ++i) {
    const NanometrePoint at = KiCadPointOf(PointOfStep(job, i));
    ++items;
    if (!write) continue;
    text.append("  (via");
    AppendCoordinates(text, "at", at);
    text.append(job.viaTail);
  }
}

void MakeBlock(const KiCadJob& job, std::int64_t index, KiCadBlock& block, bool write) {
  const bool chords = index < job.chordBlocks;
  const std::int64_t first = (chords ? index : index - job.chordBlocks) * kBlockSteps;
  const std::int64_t last = std::min<std::int64_t>(first + kBlockSteps - 1, job.arc.points);
  if (chords) MakeChords(job, first, last, block.text, block.items, write);
  else MakeVias(job, first, last, block.text, block.items, write);
}

// Whether no point of the arc can fail, so that a run that only looks for
// the first error would find none: every value finite, the angles far below
// the 2^63 radians sine takes, and the farthest a point can lie, the centre's
// distance plus the radius, within what KiCad holds once in nanometres. The
// rounding of each operation is monotonic, so no point computed lies beyond.
bool CertainlyWithinKiCad(const ArcParameters& arc) {
  constexpr Extended kMostDegrees = 1e15L;
  const auto finite = [](Extended value) { return std::isfinite(value); };
  if (!(finite(arc.centreX) && finite(arc.centreY) && finite(arc.radius) && finite(arc.startAngle) &&
        finite(arc.endAngle)) ||
      arc.points < 1) {
    return false;
  }
  if (!(std::fabs(arc.startAngle) <= kMostDegrees && std::fabs(arc.endAngle) <= kMostDegrees)) return false;
  const Extended reach = std::fmax(std::fabs(arc.centreX), std::fabs(arc.centreY)) + std::fabs(arc.radius);
  return reach * kNanometresPerMil <= static_cast<Extended>(kKiCadMostCoordinateNanometres);
}

// Whether every chord may round to no length in nanometres, and so be left
// out: no vias to write, and chords too short for two different points, as
// nothing under 2 nm apart can be once both ends are rounded.
bool MayHoldNothing(const KiCadJob& job) {
  if (job.viaBlocks > 0 && job.arc.points >= 0) return false;
  if (job.chordBlocks == 0 || job.arc.points < 1) return true;
  const Extended chord =
      2 * std::fabs(job.arc.radius) * std::fabs(std::sin(job.step / 720 * 2 * std::numbers::pi_v<Extended>));
  return !(chord * kNanometresPerMil >= 2);
}

// The job of the arc's chords (for `chords`, with their lines) and of its
// vias, the start point and step formed where any is made; a
// FloatingPointError there comes before any byte.
KiCadJob JobOf(const KiCadArc& kicad, const ArcParameters& arc, const std::string* chordHead,
               const std::string* chordTail, KiCadFileVersion version) {
  KiCadJob job{arc, {}, 0, 0, 0, {}, {}, false, {}, nullptr};
  if (chordHead == nullptr && !kicad.vias) return job;
  job.start = PointOnCircle(arc, arc.startAngle);
  if (arc.points < 0) return job;
  job.step = StepOf(arc);
  const std::int64_t steps = static_cast<std::int64_t>(arc.points) + 1;
  if (chordHead != nullptr) {
    job.chordBlocks = BlocksOf(steps);
    job.chordHead = *chordHead;
    job.chordTail = *chordTail;
  }
  if (kicad.vias) {
    job.viaBlocks = BlocksOf(steps);
    job.lastViaIsFirst = EndsWhereItStarts(arc);
    try {
      job.viaTail = ViaTail(*kicad.vias, kicad.options.net, version);
    } catch (...) {
      job.viaError = std::current_exception();
    }
  }
  return job;
}

// The board: `opening` (its header and the `openingItems` items made whole
// before it), the job's blocks, then the closing parenthesis.
void WriteBoard(std::string opening, std::int64_t openingItems, const KiCadJob& job, const KiCadWriting& writing,
                const ByteSink& emit) {
  const bool parallel = job.arc.points >= kParallelMinimumSteps - 1;
  const bool certain = CertainlyWithinKiCad(job.arc) && !job.viaError && (openingItems > 0 || !MayHoldNothing(job));
  WriteKiCadBlocks(
      std::move(opening), openingItems, job.Blocks(), parallel ? writing.threads : 1, certain,
      [&job](std::int64_t index, KiCadBlock& block, bool write) { MakeBlock(job, index, block, write); },
      [](const KiCadBlock&) {}, writing.partial, emit);
}

std::string HeaderOf(const KiCadArc& kicad, const KiCadLayer& layer, KiCadFileVersion version) {
  return KiCadHeader(layer, kicad.options.net, layer.use == KiCadLayerUse::Copper || kicad.vias, version);
}

void WriteSegments(const KiCadArc& kicad, const ArcParameters& arc, const KiCadLayer& layer, std::int64_t width,
                   const KiCadWriting& writing, const ByteSink& emit) {
  const std::string tail = ItemTail(kicad.options.net, layer, width, KiCadFileVersion::KiCad5);
  const std::string head = layer.use == KiCadLayerUse::Copper ? "  (segment" : "  (gr_line";
  const KiCadJob job = JobOf(kicad, arc, kicad.tracks ? &head : nullptr, &tail, KiCadFileVersion::KiCad5);
  WriteBoard(HeaderOf(kicad, layer, KiCadFileVersion::KiCad5), 0, job, writing, emit);
}

void WriteArcs(const KiCadArc& kicad, const ArcParameters& arc, const KiCadLayer& layer, std::int64_t width,
               const KiCadWriting& writing, const ByteSink& emit) {
  const std::vector<ArcPiece> pieces = kicad.tracks ? ArcPieces(arc) : std::vector<ArcPiece>{};
  const KiCadJob job = JobOf(kicad, arc, nullptr, nullptr, KiCadFileVersion::KiCad6);
  const std::string tail = ItemTail(kicad.options.net, layer, width, KiCadFileVersion::KiCad6);
  const std::string head = layer.use == KiCadLayerUse::Copper ? "  (arc" : "  (gr_arc";
  std::string text = HeaderOf(kicad, layer, KiCadFileVersion::KiCad6);
  for (const ArcPiece& piece : pieces) {
    text.append(head);
    AppendCoordinates(text, "start", piece.start);
    AppendCoordinates(text, "mid", piece.mid);
    AppendCoordinates(text, "end", piece.end);
    text.append(tail);
  }
  WriteBoard(std::move(text), static_cast<std::int64_t>(pieces.size()), job, writing, emit);
}

}  // namespace

std::optional<KiCadLayer> KiCadLayerOf(std::int32_t layer) {
  const Layer* ours = LayerOf(layer);
  return ours != nullptr ? ours->kicad : std::nullopt;
}

void WriteKiCadBoard(const KiCadArc& kicad, const ByteSink& emit, const KiCadWriting& writing) {
  const KiCadLayer layer = *KiCadLayerOf(kicad.arc.layer);
  const std::int64_t width = NanometresOf(kicad.widthMils);
  const ArcParameters arc = PlacedOnBoard(kicad.arc, kicad.options.placement, kicad.options.kiCadFrame);
  if (kicad.options.form == KiCadForm::Arcs) WriteArcs(kicad, arc, layer, width, writing, emit);
  else WriteSegments(kicad, arc, layer, width, writing, emit);
}

}  // namespace kelvane

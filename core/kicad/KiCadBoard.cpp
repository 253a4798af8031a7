#include "kicad/KiCadBoard.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "arc/ArcGenerator.hpp"
#include "arc/BlocksInOrder.hpp"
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

// " (at 25.4 -38.1)": a point with its name.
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

// The arc's steps are made in blocks of this many, on worker threads where
// the arc is long (see BlocksInOrder.hpp): first its chords, then the vias
// on its points.
constexpr std::int64_t kBlockSteps = 4096;

struct alignas(kCacheLine) KiCadBlock {
  std::string text;
  std::exception_ptr error;  // the text holds the items before it
};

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
  bool write = true;            // false for a run that only finds the first error

  std::int64_t Blocks() const { return chordBlocks + viaBlocks; }
};

std::int64_t BlocksOf(std::int64_t steps) { return steps <= 0 ? 0 : (steps + kBlockSteps - 1) / kBlockSteps; }

// The point of step i, as GenerateChords makes it.
MilPoint PointOfStep(const KiCadJob& job, std::int64_t i) {
  return PointOnCircle(job.arc, AngleOfStep(job.arc, job.step, i));
}

// The chords of a block's steps whose ends are two different nanometre
// points, each from the point of the step before it.
void MakeChords(const KiCadJob& job, std::int64_t first, std::int64_t last, std::string& text) {
  NanometrePoint previous = KiCadPointOf(first == 0 ? job.start : PointOfStep(job, first - 1));
  for (std::int64_t i = first; i <= last; ++i) {
    const NanometrePoint next = KiCadPointOf(PointOfStep(job, i));
    if (job.write && next != previous) {
      text.append(job.chordHead);
      AppendCoordinates(text, "start", previous);
      AppendCoordinates(text, "end", next);
      text.append(job.chordTail);
    }
    previous = next;
  }
}

// A via on each of a block's points, but the last where it is the first.
void MakeVias(const KiCadJob& job, std::int64_t first, std::int64_t last, std::string& text) {
  if (job.viaError) std::rethrow_exception(job.viaError);
  if (job.lastViaIsFirst && last == job.arc.points) --last;
  for (std::int64_t i = first; i <= last; ++i) {
    const NanometrePoint at = KiCadPointOf(PointOfStep(job, i));
    if (!job.write) continue;
    text.append("  (via");
    AppendCoordinates(text, "at", at);
    text.append(job.viaTail);
  }
}

void MakeBlock(const KiCadJob& job, std::int64_t index, KiCadBlock& block) {
  block.text.clear();
  block.error = nullptr;
  const bool chords = index < job.chordBlocks;
  const std::int64_t first = (chords ? index : index - job.chordBlocks) * kBlockSteps;
  const std::int64_t last = std::min<std::int64_t>(first + kBlockSteps - 1, job.arc.points);
  try {
    if (chords) MakeChords(job, first, last, block.text);
    else MakeVias(job, first, last, block.text);
  } catch (...) {
    block.error = std::current_exception();
  }
}

// Every block in order, on worker threads for a long arc: `take` is handed
// each, and rethrows its error.
template <typename Take>
void MakeKiCadBlocks(const KiCadJob& job, unsigned threads, const Take& take) {
  const auto make = [&job](std::int64_t index, KiCadBlock& block) { MakeBlock(job, index, block); };
  const bool parallel = threads > 1 && job.arc.points >= kParallelMinimumSteps - 1;
  if (!parallel || !MakeBlocksInOrder<KiCadBlock>(job.Blocks(), BlockWorkerCount(threads, job.Blocks()), make, take)) {
    MakeBlocksInOrder<KiCadBlock>(job.Blocks(), 0, make, take);
  }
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
  return reach * kNanometresPerMil <= static_cast<Extended>(kKiCadMostNanometres);
}

// The job of the arc's chords (for `chords`, with their lines) and of its
// vias, the start point and step formed where any is made; a
// FloatingPointError there comes before any byte.
KiCadJob JobOf(const KiCadArc& kicad, const ArcParameters& arc, const std::string* chordHead,
               const std::string* chordTail, FileVersion version) {
  KiCadJob job{arc, {}, 0, 0, 0, {}, {}, false, {}, nullptr, true};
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
      job.viaTail = std::string(" (size ")
                        .append(Millimetres(NanometresOf(kicad.vias->diameter)))
                        .append(") (drill ")
                        .append(Millimetres(NanometresOf(kicad.vias->drill)))
                        .append(") (layers ")
                        .append(LayerName("F.Cu", version))
                        .append(" ")
                        .append(LayerName("B.Cu", version))
                        .append(")")
                        .append(NetOf(kicad));
    } catch (...) {
      job.viaError = std::current_exception();
    }
  }
  return job;
}

// The board: `opening` (its header and whatever items are made whole
// before it), the job's blocks, then the closing parenthesis. Where the
// bytes made before an error would be kept, the blocks are first made
// without writing, unless no error can arise, so that on an error nothing
// is emitted.
void WriteBoard(const std::string& opening, KiCadJob& job, const KiCadWriting& writing, const ByteSink& emit) {
  const auto rethrow = [](const KiCadBlock& block) {
    if (block.error) std::rethrow_exception(block.error);
  };
  if (writing.partial == PartialOutput::Kept && !(CertainlyWithinKiCad(job.arc) && !job.viaError)) {
    job.write = false;
    MakeKiCadBlocks(job, writing.threads, rethrow);
    job.write = true;
  }
  std::string chunk = opening;
  MakeKiCadBlocks(job, writing.threads, [&](const KiCadBlock& block) {
    chunk.append(block.text);
    if (chunk.size() >= kChunkSize || block.error) {
      emit(chunk);
      chunk.clear();
    }
    rethrow(block);
  });
  emit(chunk.append(")\n"));
}

void WriteSegments(const KiCadArc& kicad, const ArcParameters& arc, const KiCadLayer& layer, std::int64_t width,
                   const KiCadWriting& writing, const ByteSink& emit) {
  const std::string tail = ItemTail(kicad, layer, width, FileVersion::KiCad5);
  const std::string head = layer.use == KiCadLayerUse::Copper ? "  (segment" : "  (gr_line";
  KiCadJob job = JobOf(kicad, arc, kicad.tracks ? &head : nullptr, &tail, FileVersion::KiCad5);
  WriteBoard(Header(kicad, layer, FileVersion::KiCad5), job, writing, emit);
}

void WriteArcs(const KiCadArc& kicad, const ArcParameters& arc, const KiCadLayer& layer, std::int64_t width,
               const KiCadWriting& writing, const ByteSink& emit) {
  const std::vector<ArcPiece> pieces = kicad.tracks ? ArcPieces(arc) : std::vector<ArcPiece>{};
  KiCadJob job = JobOf(kicad, arc, nullptr, nullptr, FileVersion::KiCad6);
  const std::string tail = ItemTail(kicad, layer, width, FileVersion::KiCad6);
  const std::string head = layer.use == KiCadLayerUse::Copper ? "  (arc" : "  (gr_arc";
  std::string text = Header(kicad, layer, FileVersion::KiCad6);
  for (const ArcPiece& piece : pieces) {
    text.append(head);
    AppendCoordinates(text, "start", piece.start);
    AppendCoordinates(text, "mid", piece.mid);
    AppendCoordinates(text, "end", piece.end);
    text.append(tail);
  }
  WriteBoard(text, job, writing, emit);
}

}  // namespace

std::optional<KiCadLayer> KiCadLayerOf(std::int32_t layer) {
  const Layer* ours = LayerOf(layer);
  return ours != nullptr ? ours->kicad : std::nullopt;
}

void WriteKiCadBoard(const KiCadArc& kicad, const ByteSink& emit, const KiCadWriting& writing) {
  const KiCadLayer layer = *KiCadLayerOf(kicad.arc.layer);
  const std::int64_t width = NanometresOf(kicad.widthMils);
  const ArcParameters arc = PlacedArc(kicad);
  if (kicad.form == KiCadForm::Arcs) WriteArcs(kicad, arc, layer, width, writing, emit);
  else WriteSegments(kicad, arc, layer, width, writing, emit);
}

}  // namespace kelvane

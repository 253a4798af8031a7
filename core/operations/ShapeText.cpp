#include "operations/ShapeText.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "autotrax/editing/BoardEditing.hpp"
#include "autotrax/writer/ParallelPcbText.hpp"
#include "autotrax/writer/ViaPadRecords.hpp"
#include "files/RecoveryCopy.hpp"
#include "kicad/KiCadBoard.hpp"
#include "kicad/KiCadCoil.hpp"
#include "kicad/KiCadCopper.hpp"
#include "kicad/KiCadPath.hpp"
#include "operations/CoilTarget.hpp"
#include "operations/FieldReader.hpp"
#include "operations/LaidWarnings.hpp"
#include "operations/MeanderTracks.hpp"
#include "operations/Overloaded.hpp"
#include "operations/RequestReading.hpp"
#include "operations/ShapeRecords.hpp"
#include "operations/WholeFile.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

// The PCB text's opening and closing lines around the records, where the
// parts ask for them.
template <typename Making>
void FramedText(const OutputOptions& output, const ByteSink& out, Making&& making) {
  if (output.parts == PcbTextParts::Whole) out(std::string(kPcbOpeningLine).append(output.lineEnd));
  making();
  if (output.parts == PcbTextParts::Whole) out(std::string(kPcbClosingLine).append(output.lineEnd));
}

Extended ExactWidth(const OutputOptions& output, std::int32_t width) { return output.widthMils.value_or(width); }

KiCadArc KiCadArcOf(const ArcParameters& arc, const OutputOptions& output) {
  KiCadArc kicad;
  kicad.arc = arc;
  kicad.widthMils = ExactWidth(output, arc.width);
  kicad.options = output.kicad;
  return kicad;
}

// An arc's tracks: the PCB text's, with a warning of those that round to
// zero length, or a KiCad board, which leaves those out.
MadeShape MakeArc(const ArcParameters& arc, const OutputOptions& output, const ByteSink& out, const WarningSink& warn,
                  PartialOutput partial) {
  if (output.format == OutputFormat::KiCad) {
    WriteKiCadBoard(KiCadArcOf(arc, output), out, {output.threads, partial});
    return {};
  }
  MadeShape made;
  made.arcTracks = GeneratePcbTextInParallel(arc, output.lineEnd, out, output.parts, output.threads);
  const std::optional<ArcWarning> zeroLength = ZeroLengthWarning(arc, made.arcTracks.zeroLengthTracks);
  if (zeroLength && warn) warn(*zeroLength);
  return made;
}

RingReach ReachOf(const RingShape& ring) { return ring.vias ? ReachOf(*ring.vias) : ReachOf(*ring.pads); }

MadeShape MakeRing(const RingShape& ring, const OutputOptions& output, const ByteSink& out, const WarningSink& warn,
                   PartialOutput partial) {
  if (ring.vias.has_value() == ring.pads.has_value()) throw std::invalid_argument("a ring is of vias or of pads");
  MadeShape made;
  if (output.format == OutputFormat::KiCad) {
    KiCadArc kicad = KiCadArcOf(ring.arc, output);
    kicad.vias = ring.vias;
    kicad.tracks = ring.tracks;
    WriteKiCadBoard(kicad, out, {output.threads, partial});
  } else {
    FramedText(output, out, [&] {
      OutputOptions records = output;
      records.parts = PcbTextParts::RecordsOnly;
      if (ring.tracks) made = MakeArc(ring.arc, records, out, warn, partial);
      GenerateRingRecords(ring.arc, {ring.vias, ring.pads}, output.lineEnd, out, output.threads);
    });
  }
  const std::optional<ArcWarning> overlap = RingOverlapWarning(ring.arc, ReachOf(ring));
  if (overlap && warn) warn(*overlap);
  return made;
}

// A KiCad board rounds its coordinates to nanometres and keeps the width as
// given; the PCB text rounds both to mils. The figures are the copper's as
// written.
FigureWork FigureWorkOf(const CoilParameters& coil, const OutputOptions& output) {
  const bool kicad = output.format == OutputFormat::KiCad;
  const FigureWork work{kicad ? ExactWidth(output, coil.width) : coil.width,
                        kicad ? Extended{1} / kNanometresPerMil : 1, output.threads};
  if (!(work.widthMils > 0)) throw CoilRefused({CoilField::Width, "a coil's tracks are written more than 0 wide"});
  return work;
}

MadeShape MakeCoil(const CoilParameters& asked, const OutputOptions& output, const ByteSink& out,
                   PartialOutput partial) {
  if (const std::optional<CoilProblem> problem = ProblemOf(asked)) throw CoilRefused(*problem);
  const FigureWork work = FigureWorkOf(asked, output);
  CoilParameters coil = asked;
  std::optional<Extended> inductance;
  if (asked.target) {
    const TargetReached reached = TurnsForTarget(asked, [&work](const CoilParameters& candidate) {
      return WorkedOutInductance(candidate, LayOutCoil(candidate), work);
    });
    coil = reached.coil;
    inductance = reached.henries;
  }
  const CoilLayout layout = LayOutCoil(coil);
  Extended length = 0;
  if (output.format == OutputFormat::KiCad) {
    length = WriteKiCadCoil({coil, work.widthMils, output.kicad}, out, {output.threads, partial});
  } else {
    FramedText(output, out, [&] { length = GenerateCoilRecords(layout, coil, output.lineEnd, out, output.threads); });
  }
  return {{}, FiguresOf(coil, layout, length, work, inductance), {}, {}, 0};
}

MadeShape MakeTrackList(const TrackList& list, const OutputOptions& output, const ByteSink& out) {
  FramedText(output, out, [&] { out(TrackRecords(list.tracks, output.lineEnd)); });
  return {};
}

// Copper made on a board holds what was made there; laid on none, it holds nothing yet.
template <typename Laid>
const Laid& OnBoardOf(const std::optional<Laid>& laid, std::string_view what) {
  if (!laid) throw std::invalid_argument(std::string(what).append(" follows a board's tracks: it is made on a board"));
  return *laid;
}

MadeShape MakeFence(const FenceShape& fence, const OutputOptions& output, const ByteSink& out) {
  const FenceOnBoard& laid = OnBoardOf(fence.onBoard, "a via fence");
  if (output.format == OutputFormat::KiCad) {
    WriteKiCadCopper({laid.vias, {}, output.kicad.net}, out);
  } else {
    FramedText(output, out, [&] {
      std::string records;
      for (const Via& via : laid.vias) AppendViaRecord(records, via, output.lineEnd);
      out(records);
    });
  }
  MadeShape made;
  made.fence = laid;
  return made;
}

MadeShape MakeTeardrops(const TeardropShape& drops, const OutputOptions& output, const ByteSink& out) {
  const TeardropsOnBoard& laid = OnBoardOf(drops.onBoard, "a teardrop");
  if (output.format == OutputFormat::KiCad) {
    WriteKiCadCopper({{}, laid.tracks, output.kicad.net}, out);
  } else {
    FramedText(output, out, [&] { out(TrackRecords(laid.tracks, output.lineEnd)); });
  }
  MadeShape made;
  made.teardrops = laid;
  return made;
}

// A bus's arcs, laid on its board: each corner's tracks in the PCB text, or
// all the arcs on one KiCad board.
MadeShape MakeBus(const BusShape& bus, const OutputOptions& output, const ByteSink& out, const WarningSink& warn,
                  PartialOutput partial) {
  if (bus.corners.empty()) throw std::invalid_argument("a bus is laid on a board's tracks before it is made");
  MadeShape made;
  made.busCorners = bus.corners.size();
  if (output.format == OutputFormat::KiCad) {
    KiCadPath path{{}, bus.corners.front().arc.layer, ExactWidth(output, bus.corners.front().arc.width), output.kicad};
    for (const CornerShape& corner : bus.corners) path.pieces.push_back({{}, {}, ArcOfCorner(corner)});
    WriteKiCadPath(path, out);
    return made;
  }
  FramedText(output, out, [&] {
    OutputOptions records = output;
    records.parts = PcbTextParts::RecordsOnly;
    for (const CornerShape& corner : bus.corners) {
      const MadeShape arc = MakeArc(ArcOfCorner(corner), records, out, warn, partial);
      made.arcTracks.tracks += arc.arcTracks.tracks;
      made.arcTracks.zeroLengthTracks += arc.arcTracks.zeroLengthTracks;
    }
  });
  return made;
}

// A meander's tracks, laid on its board.
MadeShape MakeMeander(const MeanderShape& meander, const OutputOptions& output, const ByteSink& out) {
  const auto bend = std::ranges::find_if(meander.pieces, [](const PathPiece& piece) { return piece.bend.has_value(); });
  if (bend == meander.pieces.end()) {
    throw std::invalid_argument("a meander is laid on a board's track before it is made");
  }
  if (output.format == OutputFormat::KiCad) {
    WriteKiCadPath({meander.pieces, bend->bend->layer, ExactWidth(output, bend->bend->width), output.kicad}, out);
    return {};
  }
  FramedText(output, out, [&] { out(TrackRecords(MeanderTracks(meander.pieces), output.lineEnd)); });
  return {};
}

// The PCB text's coordinates beyond what readers in 32-bit nanometres hold;
// a KiCad board refuses its own range instead.
void TellReaderRange(Extended farthest, const OutputOptions& output, const WarningSink& warn) {
  if (output.format == OutputFormat::KiCad) return;
  if (auto beyond = ReaderRangeWarning(farthest)) warn(*beyond);
}

// What the values alone warn of, for a shape on `arc` whose tracks are
// written: the layer, the width as given and the radius, and on a KiCad
// board an inner copper layer.
void TellArcWarnings(const ArcParameters& arc, const OutputOptions& output, const WarningSink& warn) {
  const bool kicad = output.format == OutputFormat::KiCad;
  for (const ArcWarning& warning : WarningsOfValues(arc, {ExactWidth(output, arc.width), output.unit, kicad})) {
    warn(warning);
  }
  TellReaderRange(FarthestCoordinate(arc), output, warn);
  if (!kicad) return;
  if (auto inner = InnerKiCadLayerWarning(arc.layer)) warn(*inner);
}

// The arc's own warnings where its tracks are written; else only those of
// what the ring keeps: the radius, and the layer of pads.
// A hole as wide as the via or pad, or wider, leaves no copper round it to
// join a track to.
void TellNoCopperRound(const char* what, Extended size, std::string sizeText, Extended drill, const WarningSink& warn) {
  if (!(drill > 0 && drill >= size)) return;
  const std::string drillText = Shown(drill);
  warn({ArcWarningKind::NoCopperRound,
        std::string("a ") + what + " of " + sizeText + " with a drill of " + drillText +
            " keeps no copper round its hole",
        {what, sizeText, drillText}});
}

void TellNoCopperRound(const ViaSize& via, const WarningSink& warn) {
  TellNoCopperRound("via", via.diameter, Shown(via.diameter), via.drill, warn);
}

void TellNoCopperRound(const PadSize& pad, const WarningSink& warn) {
  TellNoCopperRound("pad", std::min(pad.xSize, pad.ySize), Shown(pad.xSize) + " x " + Shown(pad.ySize), pad.drill,
                    warn);
}

void TellRingWarnings(const RingShape& ring, const OutputOptions& output, const WarningSink& warn) {
  if (ring.vias) TellNoCopperRound(*ring.vias, warn);
  if (ring.pads) TellNoCopperRound(*ring.pads, warn);
  if (ring.tracks) {
    TellArcWarnings(ring.arc, output, warn);
    return;
  }
  if (ring.pads) {
    if (auto layer = LayerWarning(ring.arc.layer)) warn(*layer);
  }
  if (auto radius = RadiusWarning(ring.arc.radius)) warn(*radius);
  TellReaderRange(FarthestCoordinate(ring.arc), output, warn);
}

// A coil's reach is looked at closely only where its bound passes the
// readers' range; one that cannot be laid out is refused as it is made.
void TellCoilRange(const CoilParameters& coil, const OutputOptions& output, const WarningSink& warn) {
  if (ProblemOf(coil)) return;
  const Extended bound = std::fmax(std::fabs(coil.centreX), std::fabs(coil.centreY)) + CoilReach(coil);
  if (output.format == OutputFormat::KiCad || !ReaderRangeWarning(bound)) return;
  try {
    TellReaderRange(FarthestCoordinate(LayOutCoil(coil)), output, warn);
  } catch (const std::exception&) {
    // Told as the coil is made, which stops at the same place.
  }
}

// The width's and the first layer's warnings, as the arc's; the other
// layers are copper. On a KiCad board, each inner layer is told of.
void TellCoilWarnings(const CoilParameters& coil, const OutputOptions& output, const WarningSink& warn) {
  ArcParameters first;
  first.width = coil.width;
  first.layer = coil.layers.empty() ? kNoLayer : coil.layers.front();
  const bool kicad = output.format == OutputFormat::KiCad;
  for (const ArcWarning& warning : WarningsOfValues(first, {ExactWidth(output, coil.width), output.unit, kicad})) {
    warn(warning);
  }
  TellCoilRange(coil, output, warn);
  if (coil.layers.size() > 1) TellNoCopperRound(coil.via, warn);
  if (!kicad) return;
  for (const std::int32_t layer : coil.layers) {
    if (auto inner = InnerKiCadLayerWarning(layer)) warn(*inner);
  }
}

}  // namespace

std::optional<ArcWarning> InnerKiCadLayerWarning(std::int32_t ours) {
  const std::optional<KiCadLayer> layer = KiCadLayerOf(ours);
  if (!layer || layer->use != KiCadLayerUse::Copper || layer->number == 0 || layer->number == 31) return std::nullopt;
  const std::string name(layer->name);
  return ArcWarning{ArcWarningKind::InnerKiCadLayer,
                    name + " is an inner layer: KiCad refuses to paste these tracks into a board without it",
                    {name}};
}

void TellValueWarnings(const Request& request, const WarningSink& warn) {
  if (!warn) return;
  const OutputOptions& output = request.output;
  std::visit(Overloaded{[&](const ArcParameters& arc) { TellArcWarnings(arc, output, warn); },
                        [&](const RingShape& ring) { TellRingWarnings(ring, output, warn); },
                        [&](const CoilParameters& coil) { TellCoilWarnings(coil, output, warn); },
                        [&](const CornerShape& corner) { TellArcWarnings(ArcOfCorner(corner), output, warn); },
                        [](const TrackList&) {}, [](const BusShape&) {},
                        [&](const MeanderShape& meander) {
                          if (auto missed = MeanderLengthWarning(meander)) warn(*missed);
                        },
                        [](const ChainMeasure&) {}, [](const FenceShape&) {}, [](const TeardropShape&) {}},
             request.shape);
}

MadeShape MakeShapeTextOnly(const Request& request, const ByteSink& out, const WarningSink& warn,
                            PartialOutput partial) {
  if (std::optional<FieldProblem> problem = OutputProblemOf(request.shape, request.output)) {
    throw RequestError(std::move(*problem));
  }
  const OutputOptions& output = request.output;
  return std::visit(
      Overloaded{[&](const ArcParameters& arc) { return MakeArc(arc, output, out, warn, partial); },
                 [&](const RingShape& ring) { return MakeRing(ring, output, out, warn, partial); },
                 [&](const CoilParameters& coil) { return MakeCoil(coil, output, out, partial); },
                 [&](const CornerShape& corner) { return MakeArc(ArcOfCorner(corner), output, out, warn, partial); },
                 [&](const TrackList& list) { return MakeTrackList(list, output, out); },
                 [&](const BusShape& bus) { return MakeBus(bus, output, out, warn, partial); },
                 [&](const MeanderShape& meander) { return MakeMeander(meander, output, out); },
                 [](const ChainMeasure&) -> MadeShape { throw std::invalid_argument("a measure has no text"); },
                 [&](const FenceShape& fence) { return MakeFence(fence, output, out); },
                 [&](const TeardropShape& drops) { return MakeTeardrops(drops, output, out); }},
      request.shape);
}

MadeShape MakeShapeText(const Request& request, const ByteSink& out, const WarningSink& warn) {
  TellValueWarnings(request, warn);
  return MakeShapeTextOnly(request, out, warn);
}

MadeShape WriteShapeToFile(const Request& request, const std::string& path, const WarningSink& warn,
                           std::optional<RecoveryChoice> recovery) {
  TellValueWarnings(request, warn);
  if (recovery && RecoveryCopyOf(path)) {
    if (*recovery == RecoveryChoice::Finish) FinishRecovery(path);
    else DiscardRecovery(path);
  }
  MadeShape made;
  WriteWholeFile(
      path, [&](const ByteSink& out, PartialOutput partial) { made = MakeShapeTextOnly(request, out, warn, partial); });
  return made;
}

}  // namespace kelvane

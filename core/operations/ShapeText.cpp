#include "operations/ShapeText.hpp"

#include <stdexcept>

#include "autotrax/writer/PcbText.hpp"
#include "kicad/KiCadBoard.hpp"
#include "kicad/KiCadCoil.hpp"
#include "operations/CornerTrim.hpp"
#include "operations/Overloaded.hpp"
#include "operations/ShapeRecords.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

// The PCB text's opening and closing lines around the records, where the
// parts ask for them.
template <typename Making>
void FramedText(PcbTextParts parts, std::string_view lineBreak, const ByteSink& out, Making&& making) {
  if (parts == PcbTextParts::Whole) out(std::string(kPcbOpeningLine).append(lineBreak));
  making();
  if (parts == PcbTextParts::Whole) out(std::string(kPcbClosingLine).append(lineBreak));
}

RingReach ReachOf(const RingRequest& ring) { return ring.vias ? ReachOf(*ring.vias) : ReachOf(*ring.pads); }

void CheckRing(const RingRequest& ring) {
  if (ring.vias.has_value() == ring.pads.has_value()) throw std::invalid_argument("a ring is of vias or of pads");
  if (ring.pads && ring.arc.format == ArcFormat::KiCad) {
    throw std::invalid_argument("pads on a KiCad board need a footprint");
  }
}

ShapeResult MakeRingTextOnly(const RingRequest& ring, const ByteSink& out, const WarningSink& warn,
                             PartialOutput partial) {
  CheckRing(ring);
  ShapeResult result;
  if (ring.arc.format == ArcFormat::KiCad) {
    KiCadArc kicad = KiCadArcOf(ring.arc);
    kicad.vias = ring.vias;
    kicad.tracks = ring.tracks;
    WriteKiCadBoard(kicad, out, {ring.arc.threads, partial});
  } else {
    FramedText(ring.arc.parts, ring.arc.lineBreak, out, [&] {
      ArcRequest tracks = ring.arc;
      tracks.parts = PcbTextParts::RecordsOnly;
      if (ring.tracks) result.made = MakeTextOnly(tracks, out, warn);
      GenerateRingRecords(ring.arc.arc, {ring.vias, ring.pads}, ring.arc.lineBreak, out, ring.arc.threads);
    });
  }
  const std::optional<ArcWarning> overlap = RingOverlapWarning(ring.arc.arc, ReachOf(ring));
  if (overlap && warn) warn(*overlap);
  return result;
}

// The arc's own warnings where its tracks are written; else only those of
// what the ring keeps: the radius, and the layer of pads.
void TellRingValueWarnings(const RingRequest& ring, const WarningSink& warn) {
  if (!warn) return;
  if (ring.tracks) {
    TellValueWarnings(ring.arc, warn);
    return;
  }
  if (ring.pads) {
    if (auto layer = LayerWarning(ring.arc.arc.layer)) warn(*layer);
  }
  if (auto radius = RadiusWarning(ring.arc.arc.radius)) warn(*radius);
}

// The coil's KiCad board; throws std::runtime_error for a layer without a
// KiCad counterpart.
KiCadCoil KiCadCoilOf(const CoilRequest& request) {
  for (const std::int32_t layer : request.coil.layers) {
    if (!KiCadLayerOf(layer)) throw std::runtime_error("Layer " + std::to_string(layer) + " has no KiCad counterpart");
  }
  return {request.coil, request.widthMils.value_or(request.coil.width), request.net, request.placement,
          request.kiCadFrame};
}

ShapeResult MakeCoilTextOnly(const CoilRequest& request, const ByteSink& out, PartialOutput partial) {
  if (const std::optional<CoilProblem> problem = ProblemOf(request.coil)) throw std::invalid_argument(problem->text);
  Extended length = 0;
  if (request.format == ArcFormat::KiCad) {
    length = WriteKiCadCoil(KiCadCoilOf(request), out, {request.threads, partial});
  } else {
    FramedText(request.parts, request.lineBreak, out,
               [&] { length = GenerateCoilRecords(request.coil, request.lineBreak, out, request.threads); });
  }
  return {{}, FiguresOf(request.coil, length), {}};
}

// The width's and the first layer's warnings, as the arc's; the other
// layers are copper. On a KiCad board, each inner layer is told of.
void TellCoilValueWarnings(const CoilRequest& request, const WarningSink& warn) {
  if (!warn) return;
  ArcParameters first;
  first.width = request.coil.width;
  first.layer = request.coil.layers.empty() ? kNoLayer : request.coil.layers.front();
  const bool kicad = request.format == ArcFormat::KiCad;
  const WidthAsGiven width{request.widthMils.value_or(first.width), LengthUnit::Mil, kicad};
  for (const ArcWarning& warning : WarningsOfValues(first, width)) warn(warning);
  if (!kicad) return;
  for (const std::int32_t layer : request.coil.layers) {
    if (auto inner = InnerKiCadLayerWarning(layer)) warn(*inner);
  }
}

ShapeResult MakeShapeTextOnly(const ShapeRequest& request, const ByteSink& out, const WarningSink& warn,
                              PartialOutput partial = PartialOutput::Kept) {
  return std::visit(
      Overloaded{[&](const RingRequest& ring) { return MakeRingTextOnly(ring, out, warn, partial); },
                 [&](const CoilRequest& coil) { return MakeCoilTextOnly(coil, out, partial); },
                 [&](const CornerRequest& corner) {
                   return ShapeResult{MakeTextOnly(ArcOfCorner(corner), out, warn, partial), std::nullopt, {}};
                 }},
      request);
}

// The shape's records alone, with the board's line ends.
ShapeRequest AsRecordsFor(ShapeRequest request, const Board& board) {
  std::visit(Overloaded{[&](RingRequest& ring) {
                          ring.arc.parts = PcbTextParts::RecordsOnly;
                          ring.arc.lineBreak = board.lineEnd;
                        },
                        [&](CoilRequest& coil) {
                          coil.parts = PcbTextParts::RecordsOnly;
                          coil.lineBreak = board.lineEnd;
                        },
                        [&](CornerRequest& corner) {
                          corner.arc.parts = PcbTextParts::RecordsOnly;
                          corner.arc.lineBreak = board.lineEnd;
                        }},
             request);
  return request;
}

// Records on a layer no board keeps are refused: vias have none.
void CheckBoardLayers(const std::string& path, const ShapeRequest& request) {
  std::visit(Overloaded{[&](const RingRequest& ring) {
                          if (ring.tracks || ring.pads) {
                            CheckBoardLayer(path, ring.arc.arc.layer, ring.tracks ? "tracks" : "pads");
                          }
                        },
                        [&](const CoilRequest& coil) {
                          for (const std::int32_t layer : coil.coil.layers) CheckBoardLayer(path, layer);
                        },
                        [&](const CornerRequest& corner) { CheckBoardLayer(path, corner.arc.arc.layer); }},
             request);
}

}  // namespace

void TellShapeValueWarnings(const ShapeRequest& request, const WarningSink& warn) {
  std::visit(Overloaded{[&](const RingRequest& ring) { TellRingValueWarnings(ring, warn); },
                        [&](const CoilRequest& coil) { TellCoilValueWarnings(coil, warn); },
                        [&](const CornerRequest& corner) { TellValueWarnings(ArcOfCorner(corner), warn); }},
             request);
}

ArcRequest ArcOfCorner(const CornerRequest& request) {
  ArcRequest arc = request.arc;
  arc.arc = CornerArc(FitCorner(request.corner), request.corner, request.arc.arc);
  return arc;
}

ShapeResult MakeShapeText(const ShapeRequest& request, const ByteSink& out, const WarningSink& warn) {
  TellShapeValueWarnings(request, warn);
  return MakeShapeTextOnly(request, out, warn);
}

ShapeResult WriteShapeTextToFile(const ShapeRequest& request, const std::string& path, const WarningSink& warn) {
  TellShapeValueWarnings(request, warn);
  ShapeResult result;
  WriteWholeFile(path, [&](const ByteSink& out, PartialOutput partial) {
    result = MakeShapeTextOnly(request, out, warn, partial);
  });
  return result;
}

ShapeResult AddShapeToBoard(const std::string& path, const ShapeAddition& addition, const WarningSink& warn) {
  const auto* corner = std::get_if<CornerRequest>(&addition.shape);
  // A corner's arc goes in as any arc does, its repeated tracks told.
  if (corner != nullptr && !corner->trim) {
    const AddedArc added =
        AddArcToBoard(path, {ArcOfCorner(*corner), addition.backup, addition.simpleBackupSuffix}, warn);
    return {added.made, std::nullopt, added.addition};
  }
  CheckBoardLayers(path, addition.shape);
  TellShapeValueWarnings(addition.shape, warn);
  ShapeResult result;
  const auto writeRecords = [&](const BoardFile& opened, const ByteSink& out) {
    result = MakeShapeTextOnly(AsRecordsFor(addition.shape, opened.board), out, warn);
  };
  std::function<std::vector<TextEdit>(const BoardFile&)> edits;
  if (corner != nullptr) {
    edits = [corner](const BoardFile& opened) { return TrimEdits(opened, corner->corner, ArcOfCorner(*corner).arc); };
  }
  result.addition = AddRecordsToBoard(path, {writeRecords, edits, addition.backup, addition.simpleBackupSuffix});
  return result;
}

}  // namespace kelvane

#include "kicad/KiCadPath.hpp"

#include "arc/ArcGenerator.hpp"
#include "kicad/KiCadItems.hpp"

namespace kelvane {

namespace {

class PathItems {
 public:
  PathItems(const KiCadPath& path, KiCadFileVersion version, const KiCadLayer& layer)
      : tail_(ItemTail(path.options.net, layer, NanometresOf(path.widthMils), version)),
        copper_(layer.use == KiCadLayerUse::Copper) {}

  void Segment(const MilPoint& from, const MilPoint& to) {
    const NanometrePoint start = KiCadPointOf(from), end = KiCadPointOf(to);
    if (start == end) return;
    ++items_;
    text_.append(copper_ ? "  (segment" : "  (gr_line");
    AppendCoordinates(text_, "start", start);
    AppendCoordinates(text_, "end", end);
    text_.append(tail_);
  }

  void Arcs(const ArcParameters& bend) {
    for (const ArcPiece& piece : ArcPieces(bend)) {
      ++items_;
      text_.append(copper_ ? "  (arc" : "  (gr_arc");
      AppendCoordinates(text_, "start", piece.start);
      AppendCoordinates(text_, "mid", piece.mid);
      AppendCoordinates(text_, "end", piece.end);
      text_.append(tail_);
    }
  }

  void Chords(const ArcParameters& bend) {
    bool first = true;
    GenerateChords(bend, [&](const MilPoint& next, const MilPoint& previous) {
      if (!first) Segment(previous, next);
      first = false;
    });
  }

  bool Empty() const { return items_ == 0; }
  std::string Take() { return std::move(text_); }

 private:
  std::string tail_;
  bool copper_;
  std::string text_;
  std::int64_t items_ = 0;
};

}  // namespace

void WriteKiCadPath(const KiCadPath& path, const ByteSink& emit) {
  const KiCadLayer layer = *KiCadLayerOf(path.layer);
  const bool arcs = path.options.form == KiCadForm::Arcs;
  const KiCadFileVersion version = arcs ? KiCadFileVersion::KiCad6 : KiCadFileVersion::KiCad5;
  PathItems items(path, version, layer);
  for (const PathPiece& piece : path.pieces) {
    if (!piece.bend) items.Segment(piece.from, piece.to);
    else if (arcs) items.Arcs(*piece.bend);
    else items.Chords(*piece.bend);
  }
  if (items.Empty()) throw KiCadEmptyError();
  std::string text = KiCadHeader(layer, path.options.net, layer.use == KiCadLayerUse::Copper, version);
  text.append(items.Take()).append(")\n");
  emit(text);
}

}  // namespace kelvane

#include "operations/CoilFigures.hpp"

#include <charconv>
#include <cmath>

#include "arc/ArcGenerator.hpp"
#include "inductance/CurrentSheet.hpp"
#include "inductance/PartialInductance.hpp"
#include "inductance/Resistance.hpp"
#include "numbers/Lengths.hpp"
#include "operations/CoilCopper.hpp"
#include "pcb/Layers.hpp"

namespace kelvane {

namespace {

CoilEndFigure EndFigure(const CoilEnd& end) { return {RoundedPoint(end.at), end.layer, end.outer}; }

std::int64_t TrackCount(const CoilLayout& layout) {
  std::int64_t tracks = 0;
  for (std::size_t k = 0; k < layout.layers.size(); ++k) tracks += layout.PathOf(k).Count();
  return tracks;
}

std::optional<SpiralOutline> EstimatedOutline(CoilOutline outline) {
  switch (outline) {
    case CoilOutline::Circle:
      return SpiralOutline::Circle;
    case CoilOutline::Square:
      return SpiralOutline::Square;
    case CoilOutline::Hexagon:
      return SpiralOutline::Hexagon;
    case CoilOutline::Octagon:
      return SpiralOutline::Octagon;
    case CoilOutline::Rectangle:
      return std::nullopt;
  }
  return std::nullopt;
}

// The current-sheet expression's estimate, for the sharp outlines its
// authors fitted it to, on one layer. Their diameters are across the
// copper's edges, for turns as concentric rings: a spiral's turns stand on
// average half a pitch further out than where it starts.
std::optional<CoilEstimate> EstimateOf(const CoilParameters& coil, Extended widthMils) {
  const std::optional<SpiralOutline> outline = EstimatedOutline(coil.outline);
  if (!outline || coil.rounding > 0 || coil.layers.size() != 1) return std::nullopt;
  constexpr Extended kMetres = 25.4e-6L;
  const Extended inner = 2 * coil.innerRadius + coil.pitch - widthMils;
  const Extended outer = 2 * coil.innerRadius + (2 * coil.turns - 1) * coil.pitch + widthMils;
  if (!(inner >= 0 && outer > inner && widthMils > 0)) return std::nullopt;
  const PlanarSpiral spiral{*outline,        coil.turns,          outer * kMetres,
                            inner * kMetres, widthMils * kMetres, (coil.pitch - widthMils) * kMetres};
  const CurrentSheetEstimate estimate = CurrentSheetInductance(spiral);
  return CoilEstimate{estimate.henries, estimate.withinStatedRange};
}

std::string Fixed(Extended value, int decimals) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, decimals).ptr;
  return std::string(text, end);
}

// Three significant digits of a value from 1 to 1000.
std::string ThreeDigits(Extended value) { return Fixed(value, value >= 100 ? 0 : value >= 10 ? 1 : 2); }

// Three significant digits of any value above 0, or all of its whole part.
std::string Significant(Extended value) {
  if (!(value > 0)) return "0";
  const int digits = static_cast<int>(std::floor(std::log10(value)));
  return Fixed(value, std::max(0, 2 - digits));
}

// The shortest text of a number of turns or degrees, to a hundredth.
std::string Short(Extended value) {
  std::string text = Fixed(value, 2);
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string PointOnLayer(const BoardPoint& point, std::int32_t layer) {
  return std::to_string(point.x) + " " + std::to_string(point.y) + " on layer " + std::to_string(layer);
}

std::string EndText(const CoilEndFigure& end) {
  return std::string(end.outer ? "outer" : "inner") + " at " + PointOnLayer(end.at, end.layer);
}

std::string ViasLine(const CoilFigures& figures) {
  std::string line = figures.vias.size() == 1 ? "via: " : "vias: ";
  for (std::size_t i = 0; i < figures.vias.size(); ++i) {
    const CoilViaFigure& via = figures.vias[i];
    if (i > 0) line += "; ";
    line += std::to_string(via.at.x) + " " + std::to_string(via.at.y) + " from layer " + std::to_string(via.fromLayer) +
            " to " + std::to_string(via.toLayer);
  }
  return line;
}

void AddInductanceLines(std::vector<std::string>& lines, const CoilFigures& figures, const CoilFigureTexts& texts) {
  lines.push_back(texts.inductance
                      ? "inductance: " + texts.inductance->Joined() + ", worked out from the copper drawn"
                      : "inductance not worked out for more than " + std::to_string(kMostInductanceTracks) + " tracks");
  if (texts.target)
    lines.push_back("asked for " + texts.target->Joined() + ": reached with " + texts.turns + " turns a layer");
  if (texts.estimate) {
    std::string line = "current-sheet estimate: " + texts.estimate->Joined();
    if (!figures.estimate->withinStatedRange) line += ", outside the range its authors give (spacing over 3 widths)";
    lines.push_back(line);
  }
}

}  // namespace

// The board's copper layers are the top and the bottom and the inner ones
// down to the deepest the coil uses, evenly spaced through its thickness.
std::vector<CoilLayerFigure> LayersOf(const CoilParameters& coil) {
  std::int32_t deepestInner = 1;
  for (const std::int32_t layer : coil.layers) {
    if (layer != kBottomLayer) deepestInner = std::max(deepestInner, layer);
  }
  const Extended gaps = static_cast<Extended>(deepestInner);  // copper layers less one
  std::vector<CoilLayerFigure> layers;
  for (const std::int32_t layer : coil.layers) {
    const Extended above = layer == kBottomLayer ? gaps : static_cast<Extended>(layer - kTopLayer);
    layers.push_back({layer, coil.board.boardThickness * above / gaps});
  }
  return layers;
}

std::optional<Extended> WorkedOutInductance(const CoilParameters& coil, const CoilLayout& layout,
                                            const FigureWork& work) {
  if (TrackCount(layout) > kMostInductanceTracks) return std::nullopt;
  const std::vector<Conductor> copper = CopperOf(coil, layout, LayersOf(coil), {work.widthMils, work.gridMils});
  return InductanceOf(copper, {}, work.threads);
}

CoilFigures FiguresOf(const CoilParameters& coil, const CoilLayout& layout, Extended trackLengthMils,
                      const FigureWork& work, std::optional<Extended> knownInductance) {
  CoilFigures figures;
  figures.start = EndFigure(layout.start);
  figures.finish = EndFigure(layout.finish);
  figures.layers = LayersOf(coil);
  for (const CoilVia& via : layout.vias) {
    figures.vias.push_back({RoundedPoint(via.at), via.fromLayer, via.toLayer, via.inside});
  }
  figures.turns = coil.turns;
  figures.leadAngle = layout.leadAngle;
  figures.tracks = TrackCount(layout);
  figures.trackLengthMils = trackLengthMils;
  const CopperForm form{work.widthMils, work.gridMils};
  figures.resistanceOhms = ResistanceOf(ResistanceEquivalent(coil, layout, figures.layers, form, trackLengthMils),
                                        coil.board.copperThickness * 25.4e-6L, coil.board.temperature);
  figures.inductanceHenries = knownInductance ? knownInductance : WorkedOutInductance(coil, layout, work);
  figures.estimate = EstimateOf(coil, work.widthMils);
  if (coil.target) figures.targetHenries = coil.target->henries;
  return figures;
}

FigureText HenriesText(Extended henries) {
  const char* unit = "nH";
  Extended value = henries * 1e9L;
  for (const char* larger : {"uH", "mH", "H"}) {
    if (value < 999.5L) break;
    value /= 1000;
    unit = larger;
  }
  return {ThreeDigits(value), unit};
}

CoilFigureTexts FigureTextsOf(const CoilFigures& figures) {
  CoilFigureTexts texts;
  texts.trackLengthMils = Fixed(figures.trackLengthMils, 1);
  texts.trackLengthMillimetres = Fixed(figures.trackLengthMils * kMillimetresPerMil, 3);
  texts.resistance = {Significant(figures.resistanceOhms), "ohms"};
  if (figures.inductanceHenries) texts.inductance = HenriesText(*figures.inductanceHenries);
  if (figures.estimate) texts.estimate = HenriesText(figures.estimate->henries);
  if (figures.targetHenries) texts.target = HenriesText(*figures.targetHenries);
  texts.turns = Short(figures.turns);
  texts.leadAngle = Short(std::fabs(figures.leadAngle));
  return texts;
}

std::vector<std::string> DescribeCoil(const CoilFigures& figures) {
  const CoilFigureTexts texts = FigureTextsOf(figures);
  std::vector<std::string> lines{"coil ends: " + EndText(figures.start) + "; " + EndText(figures.finish)};
  if (figures.leadAngle > 0) lines.push_back("the last layer runs " + texts.leadAngle + " degrees on");
  if (figures.leadAngle < 0) lines.push_back("the last layer stops " + texts.leadAngle + " degrees short");
  if (!figures.vias.empty()) lines.push_back(ViasLine(figures));
  lines.push_back("coil track length: " + texts.trackLengthMils + " mils (" + texts.trackLengthMillimetres +
                  " mm), resistance " + texts.resistance.Joined());
  AddInductanceLines(lines, figures, texts);
  return lines;
}

}  // namespace kelvane

#include "operations/CoilReport.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "operations/CoilReading.hpp"

namespace kelvane {

namespace {

constexpr Extended kMetresPerMil = 25.4e-6L;

std::string Number(Extended value) {
  if (!std::isfinite(value)) return "null";
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 12);
  return std::string(text, end.ptr);
}

std::string Metres(Extended mils) { return Number(mils * kMetresPerMil); }

// Appended piece by piece: GCC 12 warns falsely of overlapping copies in a
// literal plus a string.
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text.append(piece);
  return text;
}

std::string Word(std::string_view word) { return Joined({"\"", word, "\""}); }

std::string Pair(const std::string& first, const std::string& second) {
  return Joined({"[", first, ", ", second, "]"});
}

// A JSON object built member by member, in the order given.
class JsonObject {
 public:
  JsonObject& Add(std::string_view name, const std::string& value) {
    text_.append(text_.empty() ? "{" : ", ").append("\"").append(name).append("\": ").append(value);
    return *this;
  }
  std::string Close() const { return text_.empty() ? "{}" : Joined({text_, "}"}); }

 private:
  std::string text_;
};

template <typename Items, typename Show>
std::string List(const Items& items, const Show& show) {
  std::string text = "[";
  for (const auto& item : items) text.append(text.size() > 1 ? ", " : "").append(show(item));
  return text.append("]");
}

std::string PointOf(const BoardPoint& point) {
  return Pair(Metres(static_cast<Extended>(point.x)), Metres(static_cast<Extended>(point.y)));
}

std::string RequestOf(const CoilParameters& coil) {
  JsonObject request;
  request.Add("outline", Word(OutlineWords()[static_cast<std::size_t>(coil.outline)]))
      .Add("centre", Pair(Metres(coil.centreX), Metres(coil.centreY)))
      .Add("start_angle", Number(coil.startAngle))
      .Add("radius", Metres(coil.innerRadius));
  if (coil.outline == CoilOutline::Rectangle) request.Add("half_height", Metres(coil.halfHeight));
  if (coil.rounding > 0) request.Add("rounding", Metres(coil.rounding));
  request.Add("pitch", Metres(coil.pitch));
  if (coil.target) {
    request.Add("inductance", Number(coil.target->henries)).Add("outer", Metres(coil.target->outerRadius));
  } else {
    request.Add("turns", Number(coil.turns));
  }
  request.Add("points_per_turn", Number(coil.pointsPerTurn))
      .Add("width", Metres(coil.width))
      .Add("layers", List(coil.layers, [](std::int32_t layer) { return std::to_string(layer); }));
  if (coil.layers.size() > 1) {
    request
        .Add("via",
             JsonObject().Add("diameter", Metres(coil.via.diameter)).Add("drill", Metres(coil.via.drill)).Close())
        .Add("ends", Word(EndsWords()[static_cast<std::size_t>(coil.ends)]));
  }
  if (coil.leadAngle) request.Add("lead_angle", Number(*coil.leadAngle));
  return request.Add("copper", Metres(coil.board.copperThickness))
      .Add("board_thickness", Metres(coil.board.boardThickness))
      .Add("temperature", Number(coil.board.temperature))
      .Close();
}

std::string EndOf(const CoilEndFigure& end) {
  return JsonObject()
      .Add("at", PointOf(end.at))
      .Add("layer", std::to_string(end.layer))
      .Add("outer", end.outer ? "true" : "false")
      .Close();
}

std::string ViaOf(const CoilViaFigure& via) {
  return JsonObject()
      .Add("at", PointOf(via.at))
      .Add("from_layer", std::to_string(via.fromLayer))
      .Add("to_layer", std::to_string(via.toLayer))
      .Add("inside", via.inside ? "true" : "false")
      .Close();
}

std::string LayerJson(const CoilLayerFigure& layer) {
  return JsonObject().Add("layer", std::to_string(layer.layer)).Add("depth", Metres(layer.depth)).Close();
}

}  // namespace

std::string CoilReportJson(const CoilParameters& asked, const CoilFigures& figures) {
  JsonObject report;
  report.Add("shape", Word("coil"))
      .Add("request", RequestOf(asked))
      .Add("turns", Number(figures.turns))
      .Add("lead_angle", Number(figures.leadAngle))
      .Add("ends", Pair(EndOf(figures.start), EndOf(figures.finish)))
      .Add("layers", List(figures.layers, LayerJson))
      .Add("vias", List(figures.vias, ViaOf))
      .Add("tracks", std::to_string(figures.tracks))
      .Add("length", Metres(figures.trackLengthMils))
      .Add("resistance", Number(figures.resistanceOhms))
      .Add("inductance", figures.inductanceHenries ? Number(*figures.inductanceHenries) : "null")
      .Add("inductance_estimate", figures.estimate ? Number(figures.estimate->henries) : "null");
  if (figures.estimate) {
    report.Add("inductance_estimate_within_range", figures.estimate->withinStatedRange ? "true" : "false");
  }
  return report.Close().append("\n");
}

}  // namespace kelvane

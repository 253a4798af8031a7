#include "shapes/Coil.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>

namespace kelvane {

namespace {

constexpr Extended kMetresPerMil = 25.4e-6L;
// The magnetic constant as it was defined, 4 pi 10^-7 H/m: the SI value of
// 2019 differs from it in the tenth digit, far below the estimate's error.
constexpr Extended kMagneticConstant = 4e-7L * std::numbers::pi_v<Extended>;

constexpr Extended kC1 = 1.00L;
constexpr Extended kC2 = 2.46L;
constexpr Extended kC3 = 0;
constexpr Extended kC4 = 0.20L;

// The most chords a layer may take: far more than any board needs, and few
// enough that every step count is exact in extended precision.
constexpr Extended kMostChords = 0x1p40L;

std::string Fixed(Extended value, int decimals) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, decimals).ptr;
  return std::string(text, end);
}

// Three significant digits, in the unit that keeps it between 1 and 1000.
std::string Henries(Extended henries) {
  const char* unit = "nH";
  Extended value = henries * 1e9L;
  if (value >= 1000) {
    value /= 1000;
    unit = "uH";
  }
  if (value >= 1000) {
    value /= 1000;
    unit = "mH";
  }
  const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
  return Fixed(value, decimals) + " " + unit;
}

std::string PointOnLayer(const BoardPoint& point, std::int32_t layer) {
  return std::to_string(point.x) + " " + std::to_string(point.y) + " on layer " + std::to_string(layer);
}

}  // namespace

std::optional<CoilProblem> ProblemOf(const CoilParameters& coil) {
  if (!(coil.innerRadius >= 0)) return CoilProblem{CoilField::Radius, "a coil's inner radius is 0 or more"};
  if (!(coil.pitch > 0)) return CoilProblem{CoilField::Pitch, "a coil's pitch is more than 0"};
  if (coil.pitch < coil.width) {
    return CoilProblem{CoilField::Pitch,
                       "turns closer than the width of " + std::to_string(coil.width) + " would touch"};
  }
  if (!(coil.turns > 0)) return CoilProblem{CoilField::Turns, "a coil has more than 0 turns"};
  if (coil.pointsPerTurn < 1) return CoilProblem{CoilField::Points, "a coil has at least 1 chord per turn"};
  if (!(coil.turns * static_cast<Extended>(coil.pointsPerTurn) <= kMostChords)) {
    return CoilProblem{CoilField::Turns, "more chords than a coil's layer can take"};
  }
  if (coil.layers.empty()) return CoilProblem{CoilField::Layers, "a coil takes at least one layer"};
  if (coil.layers.size() > 1) {
    const std::set<std::int32_t> distinct(coil.layers.begin(), coil.layers.end());
    const bool copper = std::ranges::all_of(coil.layers, [](std::int32_t layer) { return layer >= 1 && layer <= 6; });
    if (!copper || distinct.size() != coil.layers.size()) {
      return CoilProblem{CoilField::Layers, "a coil's layers are copper layers 1 to 6, each used once"};
    }
    if (!(coil.via.diameter > 0))
      return CoilProblem{CoilField::Via, "missing: a coil on several layers needs the size of its vias"};
  }
  return std::nullopt;
}

std::int64_t ChordsPerLayer(const CoilParameters& coil) {
  return static_cast<std::int64_t>(std::ceil(coil.turns * static_cast<Extended>(coil.pointsPerTurn)));
}

Extended OuterRadius(const CoilParameters& coil) {
  return CheckedAdd(coil.innerRadius, CheckedMultiply(coil.pitch, coil.turns));
}

Extended CoilStep(const CoilParameters& coil, std::int64_t chords) {
  return CheckedDivide(CheckedMultiply(coil.turns, 360), static_cast<Extended>(chords));
}

MilPoint CoilPoint(const CoilParameters& coil, Extended step, std::int64_t chords, std::size_t layerIndex,
                   std::int64_t j) {
  const std::int64_t before = static_cast<std::int64_t>(layerIndex) * chords;
  const std::int64_t fromInside = layerIndex % 2 == 0 ? j : chords - j;
  const Extended turned = CheckedMultiply(step, static_cast<Extended>(fromInside));
  ArcParameters circle;
  circle.centreX = coil.centreX;
  circle.centreY = coil.centreY;
  circle.radius = CheckedAdd(coil.innerRadius, CheckedDivide(CheckedMultiply(coil.pitch, turned), 360));
  circle.startAngle = coil.startAngle;
  return PointOnCircle(circle, AngleOfStep(circle, step, before + j));
}

Extended LengthOf(const TrackSegment& track) {
  const Extended dx = static_cast<Extended>(track.x1) - static_cast<Extended>(track.x2);
  const Extended dy = static_cast<Extended>(track.y1) - static_cast<Extended>(track.y2);
  return std::sqrt(dx * dx + dy * dy);
}

CoilFigures FiguresOf(const CoilParameters& coil, Extended trackLengthMils) {
  const std::int64_t chords = ChordsPerLayer(coil);
  const Extended step = CoilStep(coil, chords);
  CoilFigures figures;
  figures.start = RoundedPoint(CoilPoint(coil, step, chords, 0, 0));
  figures.startLayer = coil.layers.front();
  figures.finish = RoundedPoint(CoilPoint(coil, step, chords, coil.layers.size() - 1, chords));
  figures.finishLayer = coil.layers.back();
  figures.finishIsOuter = coil.layers.size() % 2 == 1;
  figures.trackLengthMils = trackLengthMils;
  figures.innerDiameterMils = 2 * coil.innerRadius;
  figures.outerDiameterMils = 2 * OuterRadius(coil);
  if (coil.layers.size() == 1) {
    figures.inductanceHenries = SpiralInductance(coil.turns, figures.innerDiameterMils, figures.outerDiameterMils);
  }
  return figures;
}

Extended SpiralInductance(Extended turns, Extended innerDiameterMils, Extended outerDiameterMils) {
  const Extended average = (outerDiameterMils + innerDiameterMils) / 2 * kMetresPerMil;
  const Extended fill = (outerDiameterMils - innerDiameterMils) / (outerDiameterMils + innerDiameterMils);
  return kMagneticConstant * turns * turns * average * kC1 / 2 *
         (std::log(kC2 / fill) + kC3 * fill + kC4 * fill * fill);
}

CoilFigureTexts FigureTextsOf(const CoilFigures& figures) {
  CoilFigureTexts texts{Fixed(figures.trackLengthMils, 1), Fixed(figures.trackLengthMils * kMillimetresPerMil, 3), {}};
  if (figures.inductanceHenries) texts.inductance = Henries(*figures.inductanceHenries);
  return texts;
}

std::vector<std::string> DescribeCoil(const CoilFigures& figures) {
  const CoilFigureTexts texts = FigureTextsOf(figures);
  std::vector<std::string> lines;
  lines.push_back("coil ends: inner at " + PointOnLayer(figures.start, figures.startLayer) + "; " +
                  (figures.finishIsOuter ? "outer" : "inner") + " at " +
                  PointOnLayer(figures.finish, figures.finishLayer));
  lines.push_back("coil track length: " + texts.trackLengthMils + " mils (" + texts.trackLengthMillimetres + " mm)");
  if (texts.inductance) {
    lines.push_back("coil inductance: about " + *texts.inductance +
                    ", an estimate by the current-sheet expression for a circular planar spiral");
  }
  return lines;
}

}  // namespace kelvane

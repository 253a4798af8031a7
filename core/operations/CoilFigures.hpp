#pragma once

// What a coil is, as made: its ends, its vias, its tracks, and the figures
// worked out from the very copper written, for the window, kelvane-arc's
// notes and its report.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "numbers/Extended.hpp"
#include "pcb/Point.hpp"
#include "shapes/Coil.hpp"
#include "shapes/CoilLayout.hpp"

namespace kelvane {

struct CoilEndFigure {
  BoardPoint at;
  std::int32_t layer = 0;
  bool outer = false;
};

struct CoilViaFigure {
  BoardPoint at;
  std::int32_t fromLayer = 0;
  std::int32_t toLayer = 0;
  bool inside = true;
};

// A copper layer of the coil and its depth in the board from the top copper.
struct CoilLayerFigure {
  std::int32_t layer = 0;
  Extended depth = 0;  // mils
};

// The current-sheet estimate beside the worked-out figure, where the
// outline has published coefficients and the coil is on one layer.
struct CoilEstimate {
  Extended henries = 0;
  bool withinStatedRange = false;
};

struct CoilFigures {
  CoilEndFigure start, finish;
  std::vector<CoilLayerFigure> layers;  // in the order the coil runs through them
  std::vector<CoilViaFigure> vias;
  Extended turns = 0;      // on each layer before the spread and the lead, as made
  Extended leadAngle = 0;  // degrees the last layer runs on, or short where below 0
  std::int64_t tracks = 0;
  Extended trackLengthMils = 0;  // of the tracks as written
  Extended resistanceOhms = 0;
  // Worked out from the copper drawn; none for a coil of more tracks than
  // the pair sum takes in a moment (kMostInductanceTracks).
  std::optional<Extended> inductanceHenries;
  std::optional<CoilEstimate> estimate;
  std::optional<Extended> targetHenries;  // asked for, where the turns were found for it
};

inline constexpr std::int64_t kMostInductanceTracks = 8192;

// The board's copper layers the coil is on, with their depths.
std::vector<CoilLayerFigure> LayersOf(const CoilParameters& coil);

// How a coil's copper is written and its figures worked out: each track
// `widthMils` wide, every coordinate rounded to `gridMils`, the pair sum on
// up to `threads` threads.
struct FigureWork {
  Extended widthMils = 0;
  Extended gridMils = 1;
  unsigned threads = 0;
};

// The inductance of the coil laid out as `layout`, worked out from its
// copper; none for more than kMostInductanceTracks tracks.
std::optional<Extended> WorkedOutInductance(const CoilParameters& coil, const CoilLayout& layout,
                                            const FigureWork& work);

// The figures of the coil laid out as `layout`, whose tracks as written are
// `trackLengthMils` long; the inductance worked out unless it is known.
CoilFigures FiguresOf(const CoilParameters& coil, const CoilLayout& layout, Extended trackLengthMils,
                      const FigureWork& work, std::optional<Extended> knownInductance = std::nullopt);

// A figure's number as the lines write it, with its unit: "6.42" "uH".
struct FigureText {
  std::string number;
  std::string unit;
  std::string Joined() const { return number + " " + unit; }
};

// The figures' numbers as the lines write them, for a front end that words
// the lines in a language of its own.
struct CoilFigureTexts {
  std::string trackLengthMils;         // "1234.5"
  std::string trackLengthMillimetres;  // "31.357"
  FigureText resistance;               // three significant digits, in ohms
  std::optional<FigureText> inductance, estimate, target;
  std::string turns;      // "12.25"
  std::string leadAngle;  // "12", on or short
};
CoilFigureTexts FigureTextsOf(const CoilFigures& figures);

// "6.42 uH": three significant digits in the unit that keeps them between 1 and 1000.
FigureText HenriesText(Extended henries);

// The figures as lines to show: the ends, the vias, the length and
// resistance, the inductance and its estimate.
std::vector<std::string> DescribeCoil(const CoilFigures& figures);

}  // namespace kelvane

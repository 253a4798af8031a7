#pragma once

// A flat coil: an Archimedean spiral about a centre, its radius growing by
// the pitch for each turn clockwise, made of chords as the arc is, in the
// engine's extended arithmetic. On several layers it goes on in series with
// the current turning the same way on each, so that their fields add:
// outward on the first, inward on the second, and so on, each layer taking
// over through a via where the one before stopped.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arc/ArcGenerator.hpp"
#include "pcb/Via.hpp"
#include "shapes/Ring.hpp"

namespace kelvane {

struct CoilParameters {
  Extended centreX = 0;
  Extended centreY = 0;
  Extended startAngle = 0;   // degrees clockwise from straight up, as the arc's
  Extended innerRadius = 0;  // mils, where the first layer starts
  Extended pitch = 0;        // mils the radius grows by for each turn
  Extended turns = 0;        // on each layer; need not be whole
  std::int32_t pointsPerTurn = 0;
  std::int32_t width = 0;
  std::vector<std::int32_t> layers{1};  // in the order the coil runs through them
  ViaSize via;                          // between layers
};

// What in a coil's values keeps it from being made.
enum class CoilField { Radius, Pitch, Turns, Points, Layers, Via };
struct CoilProblem {
  CoilField field = CoilField::Pitch;
  std::string text;
};
std::optional<CoilProblem> ProblemOf(const CoilParameters& coil);

// The chords on each layer: the turns times the points per turn, rounded
// up, so that every step is the same and the coil ends on its last turn.
std::int64_t ChordsPerLayer(const CoilParameters& coil);

// The outer radius: the inner one and the pitch for every turn.
Extended OuterRadius(const CoilParameters& coil);

// Point j (0 to ChordsPerLayer) of the coil's layer number `layerIndex`
// (from 0), unrounded: the angle the step times the points before it on
// every layer, then the start angle added, as the arc's; the radius in
// proportion to the angle turned on that layer, outward on the first.
MilPoint CoilPoint(const CoilParameters& coil, Extended step, std::int64_t chords, std::size_t layerIndex,
                   std::int64_t j);

// The angular step: the turns' degrees divided by the chords of a layer.
Extended CoilStep(const CoilParameters& coil, std::int64_t chords);

// What the window and kelvane-arc tell of a coil for its leads and its use.
struct CoilFigures {
  BoardPoint start;  // the inner end of the first layer
  std::int32_t startLayer = 0;
  BoardPoint finish;  // the last layer's end: outer after an odd number of layers
  std::int32_t finishLayer = 0;
  bool finishIsOuter = true;
  Extended trackLengthMils = 0;    // of the tracks as written
  Extended innerDiameterMils = 0;  // at the track centres
  Extended outerDiameterMils = 0;
  // On a single layer: by the current-sheet expression for a circular
  // planar spiral, an estimate.
  std::optional<Extended> inductanceHenries;
};

// A track's length as written, between its two rounded ends.
Extended LengthOf(const TrackSegment& track);

// The coil's figures, with the length of its tracks as they were made.
CoilFigures FiguresOf(const CoilParameters& coil, Extended trackLengthMils);

// The current-sheet expression of Mohan, Hershenson, Boyd and Lee ("Simple
// Accurate Expressions for Planar Spiral Inductances", IEEE JSSC 34(10),
// 1999) for a circular spiral: mu0 n^2 d_avg c1 / 2 (ln(c2 / rho) + c3 rho
// + c4 rho^2) with c1 = 1.00, c2 = 2.46, c3 = 0, c4 = 0.20.
Extended SpiralInductance(Extended turns, Extended innerDiameterMils, Extended outerDiameterMils);

// The figures' numbers as the lines write them, for a front end that words
// the lines in a language of its own: "1234.5" mils, "31.357" mm, "6.42 uH".
struct CoilFigureTexts {
  std::string trackLengthMils;
  std::string trackLengthMillimetres;
  std::optional<std::string> inductance;
};
CoilFigureTexts FigureTextsOf(const CoilFigures& figures);

// The figures as lines to show: the ends, the length, the inductance.
std::vector<std::string> DescribeCoil(const CoilFigures& figures);

}  // namespace kelvane

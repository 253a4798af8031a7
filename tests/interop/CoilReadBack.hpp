#pragma once

// A coil as another program read it back, in the terms its tests check:
// each layer's tracks in the order its current runs, the vias, and the ends
// kelvane-arc told of in its notes.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace kelvane::testing_support {

struct CoilPoint {
  double x = 0, y = 0;  // mils, Y up
};

// A track from where the current enters it to where it leaves.
struct CoilPiece {
  CoilPoint from, to;
};

struct CoilEndNote {
  CoilPoint at;
  int layer = 0;
  bool outer = false;
};

// The two ends from kelvane-arc's "note: coil ends: ..." line; none found
// leaves the layers at 0.
std::vector<CoilEndNote> EndsFromNotes(const std::string& notes);

// The degrees a layer turns about the centre, clockwise positive, from its
// first point to its last.
double DegreesTurned(const std::vector<CoilPiece>& layer, CoilPoint centre);

// Whether each piece starts where the one before ends, within `tolerance`.
bool IsChained(const std::vector<CoilPiece>& layer, double tolerance);

double Distance(CoilPoint a, CoilPoint b);

// The arguments of a coil of three turns of 24 chords, 30 mils apart from
// radius 300 round (2000, 1500), 12 wide, with vias of 40:20, and `more`.
std::vector<std::string> CoilArguments(const std::vector<std::string>& more);
inline constexpr CoilPoint kCoilCentre{2000, 1500};

// A coil the readers read back: its layers in order, the options beyond
// CoilArguments', and the arcs each layer has where the board has them.
struct CoilCase {
  const char* name;
  std::vector<int> layers;
  std::vector<std::string> arguments;
  std::size_t arcs = 0;
  friend void PrintTo(const CoilCase& c, std::ostream* os) { *os << c.name; }
};

// CoilArguments with the case's options, its layers and `more`.
std::vector<std::string> ArgumentsOf(const CoilCase& coil, const std::vector<std::string>& more);

}  // namespace kelvane::testing_support

#pragma once

// The copper of a coil as straight conductors, each from its start to its
// end (the middle of its cross-section, in metres), carrying the current
// that way.

#include <variant>

#include "inductance/Vector3.hpp"

namespace kelvane {

// A track: its ends at one height, its width across it in that plane and
// its thickness upward.
struct TrackSection {
  long double width = 0;
  long double thickness = 0;
};

// A via: a thin plated tube from one height to another, its ends one above
// the other.
struct ViaSection {
  long double radius = 0;
};

struct Conductor {
  Vector3 start;
  Vector3 end;
  std::variant<TrackSection, ViaSection> section;
};

// Throws std::invalid_argument for ends not finite, a section of no size, a
// track whose ends differ in height or a via whose ends are not one above
// the other. A conductor of no length is one, of no inductance or
// resistance.
void CheckConductor(const Conductor& conductor);

}  // namespace kelvane

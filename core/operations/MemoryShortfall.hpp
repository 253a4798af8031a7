#pragma once

// What a shape would have made when memory ran out while making it, told in
// plain words by both front ends: "not enough memory to make 2 000 000 000
// points", never the library's name for the exception.

#include <cstdint>
#include <string>

#include "operations/Request.hpp"

namespace kelvane {

enum class MadeThings {
  Points,  // an arc's, a ring's or a corner's
  Chords,  // a coil's, on all its layers
  Tracks,  // the tracks given
};

struct MadeCount {
  std::int64_t count = 0;
  MadeThings things = MadeThings::Points;
};

MadeCount CountMade(const ShapeRequest& shape);

// The digits in groups of three from the right, parted by spaces:
// "2 000 000 000", "-12 345", "999".
std::string DigitGroups(std::int64_t number);

// As the command line says it after its name: "not enough memory to make
// 2 000 000 000 points".
std::string NotEnoughMemoryReason(const ShapeRequest& shape);

}  // namespace kelvane

#pragma once

// The turns for a target inductance: the fewest whole steps of a turn (a
// chord of the circle, a side of a polygon) whose inductance, worked out
// from the copper, reaches it within the outer radius.

#include <functional>
#include <optional>

#include "shapes/Coil.hpp"

namespace kelvane {

struct TargetReached {
  CoilParameters coil;  // with its turns
  Extended henries = 0;
};

// `inductanceOf` works out a coil's inductance, or none where it has too
// many tracks to. Throws CoilRefused where no coil within the outer radius
// reaches the target, telling the most that fits, or where the turns for it
// are too many to work out.
TargetReached TurnsForTarget(const CoilParameters& asked,
                             const std::function<std::optional<Extended>(const CoilParameters&)>& inductanceOf);

}  // namespace kelvane

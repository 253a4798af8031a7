#pragma once

// A coil's request from its fields: the spiral's values on top of the arc's
// own, its outline, layers and ends, the board its figures are worked out
// for, and the inductance it may be asked to reach in place of its turns.

#include <optional>

#include "operations/FieldReader.hpp"

namespace kelvane {

CoilParameters ReadCoil(FieldReader& reader, const ArcParameters& arc, std::optional<Extended> maxError);

// The field that holds what the coil's layout refuses.
RequestField FieldOfCoil(CoilField field);

// The words the choice fields take, in the order the window offers them.
std::span<const std::string_view> OutlineWords();
std::span<const std::string_view> EndsWords();

}  // namespace kelvane

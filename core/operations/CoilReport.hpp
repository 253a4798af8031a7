#pragma once

// What a coil was made as, for scripts: JSON with every length in metres,
// inductances in henries, resistance in ohms, angles in degrees and the
// temperature in degrees Celsius.

#include <string>

#include "operations/CoilFigures.hpp"

namespace kelvane {

// The coil as asked and its figures as made, one object, ending in a new line.
std::string CoilReportJson(const CoilParameters& asked, const CoilFigures& figures);

}  // namespace kelvane

#pragma once

// Running out of memory told in the user's language, with what the shape
// would have made counted as the command line counts it: "Not enough memory
// to make 2 000 000 000 points."

#include <QString>

#include "operations/Request.hpp"

namespace kelvane::ui {

QString notEnoughMemoryText(const ShapeRequest& shape);

}  // namespace kelvane::ui

#pragma once

// The core's warnings as the status line says them, each a sentence in the
// user's language: "A width of 0 makes tracks of no width."

#include <QString>

#include "arc/ArcWarnings.hpp"

namespace kelvane::ui {

QString warningSentence(const ArcWarning& warning);

}  // namespace kelvane::ui

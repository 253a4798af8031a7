#pragma once

// A coil's figures as the status line tells them, each a sentence in the
// user's language: its ends, its track length, its inductance.

#include <QStringList>

#include "shapes/Coil.hpp"

namespace kelvane::ui {

QStringList coilDescription(const CoilFigures& figures);

}  // namespace kelvane::ui

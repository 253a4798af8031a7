#pragma once

// A coil's figures as the status line tells them, each a sentence in the
// user's language: its ends, its vias, its length and resistance, its
// inductance.

#include <QStringList>

#include "operations/CoilFigures.hpp"

namespace kelvane::ui {

QStringList coilDescription(const CoilFigures& figures);

}  // namespace kelvane::ui

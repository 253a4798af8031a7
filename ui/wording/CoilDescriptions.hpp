#pragma once

// A coil's figures as the status line tells them, each a sentence in the
// user's language: its ends, its vias, its length and resistance, its
// inductance.

#include <QStringList>

#include "operations/CoilFigures.hpp"

namespace kelvane::ui {

// kelvane-arc's lines in the order the status line's two lines want them:
// what a coil is made for first, its length, resistance and inductance, then
// its ends, then how its layers meet.
QStringList coilStatus(const CoilFigures& figures);

}  // namespace kelvane::ui

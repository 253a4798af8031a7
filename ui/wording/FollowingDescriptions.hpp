#pragma once

// What copper laid on a board made and left out, as the status line tells
// it in the user's language: how many vias or teardrops, how many left out,
// why, and where the first of them stands.

#include <QString>

#include "operations/ShapeText.hpp"

namespace kelvane::ui {

// Empty for a shape not laid on a board.
QString followingStatus(const MadeShape& made);

}  // namespace kelvane::ui

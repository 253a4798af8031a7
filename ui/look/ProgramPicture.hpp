#pragma once

#include <QPixmap>

namespace kelvane::ui {

// The program's own 32 x 32 picture of 16 colours: the about box's picture and
// the windows' icon.
QPixmap programPicture();

}  // namespace kelvane::ui

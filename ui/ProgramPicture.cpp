/*
 * Loads the program's picture from an XPM in Qt's resources.
 */
#include "ui/ProgramPicture.hpp"

namespace kelvane::ui {

QPixmap ProgramPicture() { return QPixmap(QStringLiteral(":/kelvane.xpm")); }

}  // namespace kelvane::ui

#include "look/ProgramPicture.hpp"

namespace kelvane::ui {

QPixmap programPicture() { return QPixmap(QStringLiteral(":/kelvane.xpm")); }

}  // namespace kelvane::ui

#pragma once

#include <QString>

namespace kelvane::ui {

// The file's name, without its folder, as messages show it: control
// characters written as C escapes ("\n"), so that a name cannot break or
// forge a line of what the window says.
QString shownFileName(const QString& path);

// The same for a whole path, as the system names it.
QString shownPath(const QString& path);

}  // namespace kelvane::ui

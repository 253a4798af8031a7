#pragma once

#include <QCoreApplication>
#include <QString>

namespace kelvane::ui {

// The program's one name, the title of its error boxes.
inline QString programName() { return QCoreApplication::translate("kelvane", "Kelvane"); }

}  // namespace kelvane::ui

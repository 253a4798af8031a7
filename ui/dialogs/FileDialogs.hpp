#pragma once

#include <QFileDialog>
#include <QStringList>

class QWidget;

namespace kelvane::ui {

// A file dialog of the program's own kind: Qt's dialog, whose parts the
// tests can reach, named `name`. It opens in the folder of the file last
// accepted in it, in this run or an earlier one, which the settings keep
// under its name. The list of names that complete the typed one closes
// with it.
QFileDialog* makeFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                            const QStringList& filters);

}  // namespace kelvane::ui

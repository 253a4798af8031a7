#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;
class QWidget;

namespace kelvane::ui {

// A save dialog of the program's own kind (see makeFileDialog), with the
// question about an existing file left to Save.
QFileDialog* makeSaveDialog(QWidget* parent, const char* name, const QStringList& filters);

// Shows the dialog with `suffix` as its default extension and its first
// filter chosen, starting from the name last chosen, and asks before an
// existing file is replaced. The path to write, or nothing when the user
// cancels or answers No.
std::optional<QString> askForSavePath(QFileDialog* dialog, const QString& suffix, QString& lastName);

// "File exists, Replace?": Yes, the default, or No, which Escape also
// chooses; any other way of ending the question replaces.
bool confirmReplace(QWidget* parent);

}  // namespace kelvane::ui

#include "dialogs/FileDialogs.hpp"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>

namespace kelvane::ui {

namespace {

QString folderKey(const QFileDialog* dialog) {
  return QStringLiteral("fileDialogs/%1/folder").arg(dialog->objectName());
}

// A folder that has gone since is left for the dialog's own choice.
void openInKeptFolder(QFileDialog* dialog) {
  const QString folder = QSettings().value(folderKey(dialog)).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog->setDirectory(folder);
}

// Qt's dialog leaves the list of names that complete the typed one open
// once it has accepted, over whatever window is below.
void closeCompletionList(const QFileDialog* dialog) {
  const auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (nameEdit != nullptr && nameEdit->completer() != nullptr) nameEdit->completer()->popup()->hide();
}

void keepFolderOfAccepted(const QFileDialog* dialog) {
  if (dialog->selectedFiles().isEmpty()) return;
  QSettings().setValue(folderKey(dialog), QFileInfo(dialog->selectedFiles().constFirst()).absolutePath());
}

}  // namespace

QFileDialog* makeFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                            const QStringList& filters) {
  auto* dialog = new QFileDialog(parent);
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(mode);
  dialog->setNameFilters(filters);
  openInKeptFolder(dialog);
  QObject::connect(dialog, &QDialog::accepted, dialog, [dialog] { keepFolderOfAccepted(dialog); });
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { closeCompletionList(dialog); });
  return dialog;
}

}  // namespace kelvane::ui

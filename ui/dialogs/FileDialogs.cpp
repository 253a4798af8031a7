#include "dialogs/FileDialogs.hpp"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>

namespace kelvane::ui {

namespace {

QString folderKey(const QString& dialogName) { return QStringLiteral("fileDialogs/%1/folder").arg(dialogName); }

// A folder that has gone since is left for the dialog's own choice.
QString keptFolder(const QString& dialogName) {
  const QString folder = QSettings().value(folderKey(dialogName)).toString();
  return QFileInfo(folder).isDir() ? folder : QString();
}

// Qt's dialog leaves the list of names that complete the typed one open
// once it has accepted, over whatever window is below.
void closeCompletionList(const QFileDialog* dialog) {
  const auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (nameEdit != nullptr && nameEdit->completer() != nullptr) nameEdit->completer()->popup()->hide();
}

void keepFolderOfAccepted(const QFileDialog* dialog) {
  if (dialog->selectedFiles().isEmpty()) return;
  QSettings().setValue(folderKey(dialog->objectName()), QFileInfo(dialog->selectedFiles().constFirst()).absolutePath());
}

}  // namespace

QFileDialog* makeFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                            const QStringList& filters) {
  const QString objectName = QString::fromLatin1(name);
  // Opened in its folder from the start: sent to another folder before it
  // has listed the first, Qt's dialog may never list the second.
  auto* dialog = new QFileDialog(parent, QString(), keptFolder(objectName));
  dialog->setObjectName(objectName);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(mode);
  dialog->setNameFilters(filters);
  QObject::connect(dialog, &QDialog::accepted, dialog, [dialog] { keepFolderOfAccepted(dialog); });
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { closeCompletionList(dialog); });
  return dialog;
}

}  // namespace kelvane::ui

#include "dialogs/SaveDialogs.hpp"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "dialogs/FileDialogs.hpp"

namespace kelvane::ui {

namespace {
// The context of this file's texts in the translations.
struct SaveDialogs {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::SaveDialogs)
};
}  // namespace

QFileDialog* makeSaveDialog(QWidget* parent, const char* name, const QStringList& filters) {
  QFileDialog* dialog = makeFileDialog(parent, name, QFileDialog::AcceptSave, filters);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setFileMode(QFileDialog::AnyFile);
  return dialog;
}

std::optional<QString> askForSavePath(QFileDialog* dialog, const QString& suffix, QString& lastName) {
  dialog->setDefaultSuffix(suffix);
  dialog->selectNameFilter(dialog->nameFilters().constFirst());
  dialog->selectFile(lastName);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog->selectedFiles().constFirst();
  lastName = path;
  if (QFileInfo::exists(path) && !confirmReplace(dialog->parentWidget())) return std::nullopt;
  return path;
}

bool confirmReplace(QWidget* parent) {
  QMessageBox question(QMessageBox::Question, SaveDialogs::tr("Confirm"), SaveDialogs::tr("File exists, Replace?"),
                       QMessageBox::Yes | QMessageBox::No, parent);
  question.setDefaultButton(QMessageBox::Yes);
  question.setEscapeButton(QMessageBox::No);
  return question.exec() != QMessageBox::No;
}

}  // namespace kelvane::ui

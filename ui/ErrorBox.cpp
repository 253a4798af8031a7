/*
 * Turns an exception into a title and a message and hands both to a replaceable presenter, by
 * default a modal box. ReportError looks the presenter up on each call, so a replacement takes
 * effect at once.
 */
#include "ui/ErrorBox.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "core/FileError.hpp"
#include "ui/FileErrorMessage.hpp"

namespace kelvane::ui {

namespace {

void ShowErrorBox(QWidget* parent, const QString& title, const QString& message) {
  QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
  box.exec();
}

ErrorPresenter& Presenter() {
  static ErrorPresenter presenter = ShowErrorBox;
  return presenter;
}

}  // namespace

QString ApplicationTitle(const QString& executableFileName) {
  // "/opt/KELVANE.bin.exe" gives "KELVANE" here and "Kelvane" after the next line.
  const QString name = QFileInfo(executableFileName).fileName().section('.', 0, 0);
  return name.left(1) + name.mid(1).toLower();
}

QString WithFullStop(const QString& message) {
  // "Error 5" gains a stop, as '5' sorts after '.'; a text ending in '!' or ')' does not.
  if (!message.isEmpty() && message.back() > QChar('.')) return message + '.';
  return message;
}

QString ErrorMessageOf(const std::exception& error) {
  if (const auto* fileError = dynamic_cast<const FileError*>(&error)) return FileErrorMessage(fileError->code());
  return QString::fromLocal8Bit(error.what());
}

// An empty function brings the modal box back.
void SetErrorPresenter(ErrorPresenter presenter) { Presenter() = presenter ? std::move(presenter) : ShowErrorBox; }

void ReportError(QWidget* parent, const std::exception& error) {
  const QString title = ApplicationTitle(QCoreApplication::applicationFilePath());
  Presenter()(parent, title, WithFullStop(ErrorMessageOf(error)));
}

}  // namespace kelvane::ui

#include "messages/ErrorReporting.hpp"

#include <QCoreApplication>
#include <QMessageBox>
#include <new>

#include "files/FileError.hpp"
#include "kicad/KiCadText.hpp"
#include "look/ProgramName.hpp"
#include "messages/BoardErrorMessage.hpp"
#include "messages/FaultMessage.hpp"
#include "messages/FileErrorMessage.hpp"
#include "messages/UserError.hpp"
#include "numbers/FloatingPointError.hpp"

namespace kelvane::ui {

namespace {

void showErrorBox(QWidget* parent, const QString& title, const QString& message, const QString& details) {
  QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
  box.setInformativeText(details);
  box.exec();
}

ErrorPresenter& presenter() {
  static ErrorPresenter shown = showErrorBox;
  return shown;
}

}  // namespace

QString withFullStop(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar('.')) return message + '.';
  return message;
}

// A refusal of the writer's own says why in words that name the file, which
// the message for its error code alone would not. The core's errors that
// the window knows are told in the window's words, so that they translate.
QString errorMessageOf(const std::exception& error) {
  if (const auto* own = dynamic_cast<const UserError*>(&error)) return own->message();
  if (const auto* refusal = dynamic_cast<const FileRefusal*>(&error)) return fileRefusalMessage(*refusal);
  if (const auto* fileError = dynamic_cast<const FileError*>(&error)) return fileErrorMessage(fileError->code());
  if (const auto* fault = dynamic_cast<const FloatingPointError*>(&error)) return faultMessage(fault->fault());
  if (const auto* board = dynamic_cast<const BoardError*>(&error)) return boardErrorMessage(*board);
  if (const auto* range = dynamic_cast<const KiCadRangeError*>(&error)) {
    return QCoreApplication::translate("kelvane::ui::ErrorReporting",
                                       "the arc reaches %1 mm, beyond the %2 mm that KiCad holds")
        .arg(QString::fromStdString(range->reach()), QString::fromStdString(range->most()));
  }
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    return QCoreApplication::translate("kelvane::ui::ErrorReporting", "Not enough memory");
  }
  if (dynamic_cast<const KiCadEmptyError*>(&error) != nullptr) {
    return QCoreApplication::translate("kelvane::ui::ErrorReporting",
                                       "Every point rounds to the same nanometre point, so the KiCad board would hold "
                                       "nothing; nothing was written");
  }
  return QString::fromLocal8Bit(error.what());
}

void setErrorPresenter(ErrorPresenter shown) { presenter() = shown ? std::move(shown) : showErrorBox; }

void reportError(QWidget* parent, const std::exception& error) {
  const auto* own = dynamic_cast<const UserError*>(&error);
  presenter()(parent, programName(), withFullStop(errorMessageOf(error)), own != nullptr ? own->details() : QString());
}

}  // namespace kelvane::ui

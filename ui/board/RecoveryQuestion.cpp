#include "board/RecoveryQuestion.hpp"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "messages/FileNames.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct RecoveryQuestion {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::RecoveryQuestion)
};

}  // namespace

// Finishing is what the write meant to do, so it is the default; Escape
// and Cancel change nothing.
std::optional<RecoveryChoice> askAboutRecovery(QWidget* parent, const QString& boardName, const QString& copy) {
  QMessageBox box(QMessageBox::Warning, RecoveryQuestion::tr("Interrupted Write"),
                  RecoveryQuestion::tr("The last write to %1 stopped before its end. Its whole text is kept in %2.")
                      .arg(boardName, shownPath(copy)),
                  QMessageBox::Cancel, parent);
  box.setObjectName(QStringLiteral("recoveryQuestion"));
  box.setInformativeText(
      RecoveryQuestion::tr("Finish puts that text into %1, as the write meant to. Discard keeps %1 as the write left "
                           "it, which may be part old and part new, and removes the copy.")
          .arg(boardName));
  QPushButton* finish = box.addButton(RecoveryQuestion::tr("&Finish the Interrupted Write"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(RecoveryQuestion::tr("&Discard It"), QMessageBox::DestructiveRole);
  finish->setObjectName(QStringLiteral("finishButton"));
  discard->setObjectName(QStringLiteral("discardButton"));
  box.setDefaultButton(finish);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  if (box.clickedButton() == finish) return RecoveryChoice::Finish;
  if (box.clickedButton() == discard) return RecoveryChoice::Discard;
  return std::nullopt;
}

}  // namespace kelvane::ui

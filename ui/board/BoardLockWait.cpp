#include "board/BoardLockWait.hpp"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include "look/ProgramName.hpp"
#include "operations/BoardAccess.hpp"

namespace kelvane::ui {

namespace {

// Between tries of the lock: short enough that the add goes on at once.
constexpr std::chrono::milliseconds kPause{50};

}  // namespace

BoardLockWait::BoardLockWait(QWidget* parent, const QString& boardName) : parent_(parent), boardName_(boardName) {}

BoardLockWait::~BoardLockWait() = default;

LockWait BoardLockWait::lockWait() {
  return [this](std::chrono::milliseconds waited) { return pause(waited); };
}

bool BoardLockWait::pause(std::chrono::milliseconds waited) {
  if (!dialog_ && waited >= kMomentBeforeTellingAWait) showDialog();
  QEventLoop loop;
  QTimer::singleShot(kPause, &loop, &QEventLoop::quit);
  if (dialog_) QObject::connect(dialog_.get(), &QProgressDialog::canceled, &loop, &QEventLoop::quit);
  loop.exec(dialog_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  return !dialog_ || (dialog_->isVisible() && !dialog_->wasCanceled());
}

// A busy indicator: how long the other program takes, no one can tell.
// Qt's own Cancel button, in the user's language.
void BoardLockWait::showDialog() {
  dialog_ = std::make_unique<QProgressDialog>(parent_);
  dialog_->setObjectName(QStringLiteral("lockWaitDialog"));
  dialog_->setWindowTitle(programName());
  dialog_->setLabelText(tr("Waiting for another program to finish with %1\u2026").arg(boardName_));
  dialog_->setRange(0, 0);
  dialog_->setAutoReset(false);
  dialog_->setAutoClose(false);
  dialog_->setMinimumDuration(0);
  dialog_->setWindowModality(Qt::ApplicationModal);
  dialog_->show();
}

}  // namespace kelvane::ui

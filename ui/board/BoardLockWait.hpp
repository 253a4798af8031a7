#pragma once

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <memory>

#include "files/ReplacedFileLock.hpp"

class QProgressDialog;
class QWidget;

namespace kelvane::ui {

// The window's wait for another program's lock on a board: between tries
// the window's events go on, so that it never freezes, and after a moment
// a progress dialog says what it waits for, its Cancel giving up. Until the
// dialog shows, the user's input waits, so that no other action starts on
// the board meanwhile. The dialog goes with this object.
class BoardLockWait {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::BoardLockWait)

 public:
  BoardLockWait(QWidget* parent, const QString& boardName);
  ~BoardLockWait();
  BoardLockWait(const BoardLockWait&) = delete;
  BoardLockWait& operator=(const BoardLockWait&) = delete;

  // The wait for the core, while this object lives.
  LockWait lockWait();

 private:
  bool pause(std::chrono::milliseconds waited);
  void showDialog();

  QWidget* parent_;
  QString boardName_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace kelvane::ui

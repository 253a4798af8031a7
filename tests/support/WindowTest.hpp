#pragma once

// What every window test shares: errors recorded instead of shown in a box,
// the program's main window made anew for each test function and found part
// by part, and every watcher for a modal window stopped after it, so that
// none acts in the next.

#include <QObject>
#include <memory>

#include "mainwindow/MainWindow.hpp"
#include "support/UiTestSupport.hpp"

namespace kelvane::ui::testing {

class WindowTest : public QObject {
  Q_OBJECT

 protected:
  // For a test class's own init() and cleanup(): the window as at start-up,
  // and gone again. startProgram() fails the test function where the window
  // does not become active.
  void startProgram();
  void stopProgram();
  // The window made anew within a test function, as the program's next start
  // makes it; the errors shown so far are kept, so that the test's checks
  // still cover them.
  void restartProgram();

  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<Program> ui_;

 private slots:
  void initTestCase();
  void init();
  void cleanup();
};

}  // namespace kelvane::ui::testing

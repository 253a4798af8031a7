// Kelvane: start-up. The main window makes the program's other windows,
// shows itself, and the program ends when it closes.

#include <QApplication>

#include "app/ProgramIdentity.hpp"
#include "files/TemporaryFileCleanup.hpp"
#include "mainwindow/MainWindow.hpp"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  kelvane::app::setProgramIdentity();
  // A save stopped by a signal leaves no temporary file beside its target.
  kelvane::RemoveTemporaryFilesOnStop();
  kelvane::ui::MainWindow window;
  window.show();
  return QApplication::exec();
}

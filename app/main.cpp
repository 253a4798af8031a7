// Kelvane: start-up. Help and version are answered before the application
// exists; then the main window makes the program's other windows, shows
// itself with the board given, if any, and the program ends when it closes.

#include <QApplication>

#include "app/ProgramIdentity.hpp"
#include "app/StartUp.hpp"
#include "files/TemporaryFileCleanup.hpp"
#include "mainwindow/MainWindow.hpp"

int main(int argc, char** argv) {
  if (const std::optional<int> status = kelvane::app::answerHelpOrVersion(argc, argv)) return *status;
  QApplication application(argc, argv);
  kelvane::app::setProgramIdentity();
  // A save stopped by a signal leaves no temporary file beside its target,
  // and one past the file size limit fails and says so.
  kelvane::RemoveTemporaryFilesOnStop();
  kelvane::FailWritesPastTheFileSizeLimit();
  kelvane::ui::MainWindow window;
  if (const std::optional<int> status = kelvane::app::start(window, QApplication::arguments())) return *status;
  return QApplication::exec();
}

// Kelvane: start-up. Help and version are answered before the application
// exists, a usage error before any window; then the main window makes the
// program's other windows, shows itself with the board given, if any, and
// the program ends when it closes.

#include <QApplication>
#include <QLocale>

#include "app/ProgramIdentity.hpp"
#include "app/StartUp.hpp"
#include "files/TemporaryFileCleanup.hpp"
#include "mainwindow/MainWindow.hpp"
#include "translation/Translations.hpp"

int main(int argc, char** argv) {
  if (const std::optional<int> status = kelvane::app::answerHelpOrVersion(argc, argv)) return *status;
  QApplication application(argc, argv);
  kelvane::app::setProgramIdentity();
  // In the language of LANG, LC_ALL or LC_MESSAGES, where a translation ships.
  kelvane::ui::installTranslations(QLocale());
  // A save stopped by a signal leaves no temporary file beside its target,
  // and one past the file size limit fails and says so.
  kelvane::RemoveTemporaryFilesOnStop();
  kelvane::FailWritesPastTheFileSizeLimit();
  const kelvane::app::Start start = kelvane::app::readStart(QApplication::arguments());
  if (start.exitStatus) return *start.exitStatus;
  kelvane::ui::MainWindow window;
  kelvane::app::showWindow(window, start.board);
  return QApplication::exec();
}

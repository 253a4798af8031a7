// Starts as the program does, up to its window's first paint, and ends
// there: `kelvane-start-probe window` with the program's own window, or
// `kelvane-start-probe empty` with an empty QMainWindow, for the benchmark of
// the one against the other.

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <cstring>
#include <memory>
#include <optional>

#include "app/ProgramIdentity.hpp"
#include "app/StartUp.hpp"
#include "mainwindow/MainWindow.hpp"
#include "translation/Translations.hpp"

namespace {

// Ends the program at the first paint of the window it watches.
class QuitOnFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QApplication::exit(0);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
  QApplication application(argc, argv);
  QuitOnFirstPaint quit;
  if (empty) {
    QMainWindow window;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
  }
  kelvane::app::setProgramIdentity();
  kelvane::ui::installTranslations(QLocale());
  kelvane::ui::MainWindow window;
  window.installEventFilter(&quit);
  kelvane::app::showWindow(window, std::nullopt);
  return QApplication::exec();
}

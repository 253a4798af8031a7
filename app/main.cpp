// Kelvane: start-up. The main window makes the program's other windows,
// shows itself, and the program ends when it closes.

#include <QApplication>

#include "mainwindow/MainWindow.hpp"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  kelvane::ui::MainWindow window;
  window.show();
  return QApplication::exec();
}

// Kelvane: start-up. The windows are created in their fixed order, the main
// window is shown, and the program ends when it closes.

#include <QApplication>

#include "ui/ApplicationForms.hpp"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  kelvane::ui::ApplicationForms forms;
  forms.mainWindow().show();
  return QApplication::exec();
}

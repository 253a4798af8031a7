#include "support/BoardSteps.hpp"

#include <QTest>

#include "mainwindow/MainWindow.hpp"

namespace kelvane::ui::testing {

QString AddToBoard(const Program& program, const QString& boardPath, Answer answer) {
  QString asked;
  const auto answered = AnswerQuestion(answer, &asked);
  const auto typed = AnswerFileDialog(boardPath);
  ChooseMenuItem(program.window, program.fileMenu, program.addToBoardAction);
  [&] { QVERIFY(*typed); }();
  return asked;
}

}  // namespace kelvane::ui::testing

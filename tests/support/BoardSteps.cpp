#include "support/BoardSteps.hpp"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "mainwindow/MainWindow.hpp"

namespace kelvane::ui::testing {

const QByteArray kResistorBoard =
    "PCB FILE 4\r\n"
    "COMP\r\nR1\r\nAXIAL0.4\r\n10k\r\n1000 1100 60 0 10 7\r\n1000 900 60 0 10 7\r\n1000 1000 1 1 1\r\n"
    "CP\r\n1000 1000 60 60 1 32 1 13\r\n1\r\n"
    "CP\r\n1400 1000 60 60 1 32 1 13\r\n2\r\n"
    "ENDCOMP\r\n"
    "ENDPCB\r\n";

const QStringList kArcRoundU1{"1150", "3850", "-30", "300", "400", "3", "12"};

std::string RecordsForABoard(const Program& program) {
  const std::string text = program.codeEdit->toPlainText().toStdString();
  std::string records;
  for (std::size_t at = text.find("FT\n"); at != std::string::npos; at = text.find("FT\n", at + 1)) {
    const std::size_t end = text.find('\n', at + 3);
    records += "FT\r\n" + text.substr(at + 3, end - at - 3) + "\r\n";
  }
  return records;
}

QString WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  return path;
}

QString AddToBoard(const Program& program, const QString& boardPath, Answer answer) {
  QString asked;
  const auto answered = AnswerQuestion(answer, &asked);
  const auto typed = AnswerFileDialog(boardPath);
  ChooseMenuItem(program.window, program.fileMenu, program.addToBoardAction);
  [&] { QVERIFY(*typed); }();
  return asked;
}

}  // namespace kelvane::ui::testing

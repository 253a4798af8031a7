// The arc's tracks out of the window with no other program: Copy Tracks,
// the warnings in the status line, and Add to Board on a board written by
// hand, taking the code window's edits, leaving the board on No and refusing
// a board that does not read.

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <string>

#include "mainwindow/MainWindow.hpp"
#include "support/BoardSteps.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;
using kelvane::testing_support::ReadBytes;
using kelvane::testing_support::TempDir;
using kelvane::testing_support::WriteBytes;

namespace {

// A resistor's two pads and a free track, as Autotrax writes a board.
const std::string kBoard =
    "PCB FILE 4\r\n"
    "COMP\r\nR1\r\nAXIAL0.4\r\n10k\r\n1000 1100 60 0 10 7\r\n1000 900 60 0 10 7\r\n1000 1000 1 1 1\r\n"
    "CP\r\n1000 1000 60 60 1 32 1 13\r\n1\r\n"
    "CP\r\n1400 1000 60 60 1 32 1 13\r\n2\r\n"
    "ENDCOMP\r\n"
    "FT\r\n1400 1000 2000 1000 12 1 1\r\n"
    "ENDPCB\r\n";

// The example's quarter arc on Bottom, as records.
const std::string kQuarterArcOnBottom =
    "FT\r\n1000 1500 1000 1500 10 6 1\r\nFT\r\n1354 1354 1000 1500 10 6 1\r\nFT\r\n1500 1000 1354 1354 10 6 1\r\n";

}  // namespace

class AddTracksTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<TempDir> dir_;

  QString BoardPath() const { return QString::fromStdString(dir_->File("board.pcb")); }

 private slots:
  void init() {
    dir_ = std::make_unique<TempDir>();
    WriteBytes(dir_->File("board.pcb"), kBoard);
    startProgram();
    ui_->boardDialog->setDirectory(QString::fromStdString(dir_->path().string()));
  }

  void cleanup() {
    stopProgram();
    dir_.reset();
  }

  void copyTracksPutsTheRecordsOnTheClipboard() {
    CreateArcOnBottom(*ui_, kQuarterArcFields);
    QApplication::clipboard()->clear();
    QTest::keyClick(ui_->window->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), kQuarterArcOnBottom);
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Copied 3 tracks."));
  }

  void copyTracksRefusesTextThatDoesNotRead() {
    CreateArcOnBottom(*ui_, kQuarterArcFields);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    ui_->codeEdit->moveCursor(QTextCursor::Start);
    ui_->codeEdit->setFocus();
    QTest::keyClicks(ui_->codeEdit, QStringLiteral("HELLO"));
    QTest::keyClick(ui_->codeEdit, Qt::Key_Return);
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyTracksAction);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("The code window's text does not read: line 1, not a record "
                                                      "of this program."));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
  }

  // The last track typed over in the code window goes into the board so.
  void addToBoardTakesTheCodeWindowsEdits() {
    CreateArcOnBottom(*ui_, kQuarterArcFields);
    ui_->codeEdit->setFocus();
    QTest::keyClick(ui_->codeEdit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(ui_->codeEdit, Qt::Key_Up);
    QTest::keyClick(ui_->codeEdit, Qt::Key_Up);
    QTest::keyClick(ui_->codeEdit, Qt::Key_Home);
    QTest::keyClick(ui_->codeEdit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(ui_->codeEdit, QStringLiteral("100 200 300 400 20 6 1"));
    AddToBoard(*ui_, BoardPath(), Answer::Yes);
    QCOMPARE(ReadBytes(dir_->File("board.pcb")),
             kBoard.substr(0, kBoard.rfind("ENDPCB")) +
                 "FT\r\n1000 1500 1000 1500 10 6 1\r\nFT\r\n1354 1354 1000 1500 10 6 1\r\n"
                 "FT\r\n100 200 300 400 20 6 1\r\nENDPCB\r\n");
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Added 3 tracks to board.pcb."));
  }

  void answeringNoLeavesTheBoard() {
    CreateArcOnBottom(*ui_, kQuarterArcFields);
    AddToBoard(*ui_, BoardPath(), Answer::No);
    QCOMPARE(ReadBytes(dir_->File("board.pcb")), kBoard);
    QCOMPARE(dir_->EntryCount(), std::size_t{1});
  }

  void aBoardThatDoesNotReadIsRefusedUntouched() {
    const std::string broken = "PCB FILE 4\r\nHELLO\r\n" + kBoard.substr(kBoard.find('\n') + 1);
    WriteBytes(dir_->File("board.pcb"), broken);
    CreateArcOnBottom(*ui_, kQuarterArcFields);
    AddToBoard(*ui_, BoardPath(), Answer::Yes);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, BoardPath() + QStringLiteral(": line 2: not a record."));
    QCOMPARE(ReadBytes(dir_->File("board.pcb")), broken);
    QCOMPARE(dir_->EntryCount(), std::size_t{1});
  }

  void warningsGoInTheStatusLine_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no width") << QStringList{"0", "0", "0", "90", "500", "8", "0"}
                              << "A width of 0 makes tracks of no width.";
    QTest::newRow("negative radius") << QStringList{"0", "0", "0", "90", "-500", "8", "10"}
                                     << "A negative radius mirrors the arc through its centre.";
    QTest::newRow("zero length") << QStringList{"1000", "1000", "0", "90", "500", "10000", "10"}
                                 << "9022 tracks after the first round to zero length; 555 points or fewer avoid that.";
  }

  void warningsGoInTheStatusLine() {
    QFETCH(QStringList, fields);
    QFETCH(QString, warning);
    CreateArc(*ui_, fields);
    QVERIFY2(ui_->statusLine->text().startsWith(warning + QStringLiteral(" Step ")),
             qPrintable(ui_->statusLine->text()));
  }
};

QTEST_MAIN(AddTracksTest)
#include "AddTracksTest.moc"

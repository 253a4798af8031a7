// Into the board from the window: Copy Tracks, Add to Board with its
// question, Open Board, the board drawn in the preview and a click on a
// part that centres the arc on it. Boards are made by pcb-rnd, and pcb-rnd
// reads back what Add to Board wrote.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <memory>

#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"
#include "autotrax/BoardReader.hpp"
#include "mainwindow/MainWindow.hpp"
#include "codewindow/PcbFile.hpp"
#include "preview/PreviewCanvas.hpp"
#include "preview/PreviewWindow.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;
using kelvane::testing_support::ReadBytes;
using kelvane::testing_support::TempDir;
using kelvane::testing_support::WriteBytes;

namespace {

// Inside the board that pcb-rnd makes, round the DIP-8 U1, on Bottom.
const QStringList kArcAroundU1{"1150", "3850", "-30", "300", "400", "24", "12"};

// The "FT" records of the whole text, as a saved file has them.
std::string RecordsOfSavedText(const QString& codeText) {
  const std::string saved = codeWindowFileBytes(codeText);
  const std::string opening = "PCB FILE 4\r\n";
  const std::string closing = "ENDPCB\r\n";
  return saved.substr(opening.size(), saved.size() - opening.size() - closing.size());
}

}  // namespace

class BoardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<Program> ui_;
  std::unique_ptr<TempDir> dir_;
  std::string board_;  // as pcb-rnd made it

  QString BoardPath() const { return QString::fromStdString(dir_->File("board.pcb")); }

  // Chooses File > Add to Board…, picks the board and answers the question.
  QString AddToBoard(Answer answer) {
    QString asked;
    const auto answered = AnswerQuestion(answer, &asked);
    const auto typed = AnswerFileDialog(BoardPath());
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->addToBoardAction);
    [&] { QVERIFY(*typed); }();
    return asked;
  }

 private slots:
  void initTestCase() { RecordErrorsInsteadOfShowing(); }

  void init() {
    if (!kelvane::testing_support::PcbRndAvailable()) QSKIP("pcb-rnd is not installed");
    ShownErrors().clear();
    dir_ = std::make_unique<TempDir>();
    QVERIFY(kelvane::testing_support::MakeBoardWithPcbRnd(kelvane::testing_support::TypicalBoard(),
                                                          dir_->File("board.pcb")));
    board_ = ReadBytes(dir_->File("board.pcb"));
    window_ = StartProgram();
    ui_ = std::make_unique<Program>(window_.get());
    ui_->boardDialog->setDirectory(QString::fromStdString(dir_->path().string()));
  }

  void cleanup() {
    StopWatchingForModals();
    ui_.reset();
    window_.reset();
    dir_.reset();
  }

  void copyTracksPutsTheRecordsOnTheClipboard() {
    CreateArcOnBottom(*ui_, kArcAroundU1);
    QApplication::clipboard()->clear();
    QTest::keyClick(ui_->window->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), RecordsOfSavedText(ui_->codeEdit->toPlainText()));
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Copied 25 tracks."));
  }

  void copyTracksRefusesTextThatDoesNotRead() {
    CreateArcOnBottom(*ui_, kArcAroundU1);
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

  void addToBoardAsksThenAddsWhatPcbRndReadsBack() {
    const auto before = kelvane::testing_support::PcbRndRecords(dir_->File("board.pcb"), dir_->path().string());
    QVERIFY(!before.empty());
    CreateArcOnBottom(*ui_, kArcAroundU1);
    const std::string records = RecordsOfSavedText(ui_->codeEdit->toPlainText());
    const QString asked = AddToBoard(Answer::Enter);
    QCOMPARE(asked, QStringLiteral("Confirm|Add 25 tracks to board.pcb?|%1").arg(int(QMessageBox::Question)));
    QCOMPARE(ReadBytes(dir_->File("board.pcb")), kelvane::testing_support::InsertedBeforeClosing(board_, records));
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Added 25 tracks to board.pcb."));
    QVERIFY(ShownErrors().empty());
    QCOMPARE(dir_->EntryCount(), std::size_t{1 + 2});  // and what pcb-rnd wrote

    const auto difference = kelvane::testing_support::CompareRecords(
        before, kelvane::testing_support::PcbRndRecords(dir_->File("board.pcb"), dir_->path().string()));
    QVERIFY(difference.lost.empty());
    std::vector<std::string> expected = kelvane::testing_support::RecordsOf(records);
    std::sort(expected.begin(), expected.end());
    QVERIFY(difference.added == expected);
    QTRY_VERIFY(ui_->preview->isVisible());
    QTRY_VERIFY(ui_->summary->text().contains(QStringLiteral("over board.pcb")));
  }

  void addToBoardTakesTheCodeWindowsEdits() {
    CreateArcOnBottom(*ui_, kArcAroundU1);
    ui_->codeEdit->setFocus();
    QTest::keyClick(ui_->codeEdit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(ui_->codeEdit, Qt::Key_Up);
    QTest::keyClick(ui_->codeEdit, Qt::Key_Up);
    QTest::keyClick(ui_->codeEdit, Qt::Key_Home);
    QTest::keyClick(ui_->codeEdit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(ui_->codeEdit, QStringLiteral("100 200 300 400 20 6 1"));
    AddToBoard(Answer::Yes);
    QVERIFY(ReadBytes(dir_->File("board.pcb")).find("FT\r\n100 200 300 400 20 6 1\r\nENDPCB") != std::string::npos);
  }

  void answeringNoLeavesTheBoard() {
    CreateArcOnBottom(*ui_, kArcAroundU1);
    AddToBoard(Answer::No);
    QCOMPARE(ReadBytes(dir_->File("board.pcb")), board_);
    QCOMPARE(dir_->EntryCount(), std::size_t{1});
  }

  void aBoardThatDoesNotReadIsRefusedUntouched() {
    const std::string broken = "PCB FILE 4\r\nHELLO\r\n" + board_.substr(board_.find('\n') + 1);
    WriteBytes(dir_->File("board.pcb"), broken);
    CreateArcOnBottom(*ui_, kArcAroundU1);
    AddToBoard(Answer::Yes);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, BoardPath() + QStringLiteral(": line 2: not a record."));
    QCOMPARE(ReadBytes(dir_->File("board.pcb")), broken);
    QCOMPARE(dir_->EntryCount(), std::size_t{1});
  }

  void openBoardOnlyReadsAndDrawsIt() {
    const auto typed = AnswerFileDialog(BoardPath());
    QTest::keyClick(ui_->window->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(*typed);
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Opened board.pcb: 2 components, 22 pads."));
    QTRY_VERIFY(ui_->preview->isVisible());
    QCOMPARE(ReadBytes(dir_->File("board.pcb")), board_);
    QCOMPARE(dir_->EntryCount(), std::size_t{1});
    QVERIFY(ui_->canvas->extent().contains(QPointF(1000, 4000)));
  }

  // A click on a pad, then on a component's body, centres the arc there; a
  // drag picks nothing.
  void aClickCentresTheArcOnAPart() {
    const auto typed = AnswerFileDialog(BoardPath());
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->openBoardAction);
    QVERIFY(*typed);
    QVERIFY(QTest::qWaitForWindowExposed(ui_->preview));
    const kelvane::Board board = kelvane::ReadBoard(board_).board;
    const auto pin1 = std::find_if(board.pads.begin(), board.pads.end(), [](const kelvane::BoardPad& pad) {
      return pad.place.component == 0 && pad.name == "1";
    });
    QVERIFY(pin1 != board.pads.end());
    const QPoint onPin = ui_->canvas->toScreen(QPointF(double(pin1->x), double(pin1->y))).toPoint();
    QTest::mouseClick(ui_->canvas, Qt::LeftButton, {}, onPin);
    QCOMPARE(ui_->xOffsetEdit->text(), QString::number(pin1->x));
    QCOMPARE(ui_->yOffsetEdit->text(), QString::number(pin1->y));
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Centre set to %1, %2: pad 1 of U1.").arg(pin1->x).arg(pin1->y));

    // The DIP-8's pads stand from 1000 to 1300 across and 3700 to 4000 up.
    const QPoint onBody = ui_->canvas->toScreen(QPointF(1150, 3750)).toPoint();
    QTest::mouseClick(ui_->canvas, Qt::LeftButton, {}, onBody);
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Centre set to 1150, 3850: U1 (dip(8))."));

    TypeInto(ui_->xOffsetEdit, QStringLiteral("7"));
    QTest::mousePress(ui_->canvas, Qt::LeftButton, {}, onPin);
    QMouseEvent drag(QEvent::MouseMove, QPointF(onPin + QPoint(40, 0)), ui_->canvas->mapToGlobal(QPointF(onPin + QPoint(40, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ui_->canvas, &drag);
    QTest::mouseRelease(ui_->canvas, Qt::LeftButton, {}, onPin + QPoint(40, 0));
    QCOMPARE(ui_->xOffsetEdit->text(), QStringLiteral("7"));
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
    QVERIFY2(ui_->statusLine->text().startsWith(warning + QStringLiteral(" Step ")), qPrintable(ui_->statusLine->text()));
  }
};

QTEST_MAIN(BoardTest)
#include "BoardTest.moc"

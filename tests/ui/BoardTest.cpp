// Into a board that pcb-rnd made, from the window: Add to Board with its
// question, read back by pcb-rnd; Open Board, the board drawn in the preview
// and a click on a part that centres the arc on it. Without pcb-rnd every
// test here fails; what needs no other program is in AddTracksTest.

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <memory>

#include "autotrax/reader/BoardReader.hpp"
#include "codewindow/FileBytes.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewCanvas.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/BoardSteps.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;
using kelvane::testing_support::ReadBytes;
using kelvane::testing_support::TempDir;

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

class BoardTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<TempDir> dir_;
  std::string board_;  // as pcb-rnd made it

  QString BoardPath() const { return QString::fromStdString(dir_->File("board.pcb")); }

 private slots:
  void init() {
    QVERIFY2(kelvane::testing_support::PcbRndAvailable(), kelvane::testing_support::kPcbRndMissing);
    dir_ = std::make_unique<TempDir>();
    QVERIFY(kelvane::testing_support::MakeBoardWithPcbRnd(kelvane::testing_support::TypicalBoard(),
                                                          dir_->File("board.pcb")));
    board_ = ReadBytes(dir_->File("board.pcb"));
    startProgram();
    ui_->boardDialog->setDirectory(QString::fromStdString(dir_->path().string()));
  }

  void cleanup() {
    stopProgram();
    dir_.reset();
  }

  void addToBoardAsksThenAddsWhatPcbRndReadsBack() {
    const auto before = kelvane::testing_support::PcbRndRecords(dir_->File("board.pcb"), dir_->path().string());
    QVERIFY(!before.empty());
    CreateArcOnBottom(*ui_, kArcAroundU1);
    const std::string records = RecordsOfSavedText(ui_->codeEdit->toPlainText());
    const QString asked = AddToBoard(*ui_, BoardPath(), Answer::Enter);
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
    QMouseEvent drag(QEvent::MouseMove, QPointF(onPin + QPoint(40, 0)),
                     ui_->canvas->mapToGlobal(QPointF(onPin + QPoint(40, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(ui_->canvas, &drag);
    QTest::mouseRelease(ui_->canvas, Qt::LeftButton, {}, onPin + QPoint(40, 0));
    QCOMPARE(ui_->xOffsetEdit->text(), QStringLiteral("7"));
  }
};

QTEST_MAIN(BoardTest)
#include "BoardTest.moc"

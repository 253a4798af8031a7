// Add to Board as another program changes the board: the board is read
// again after the question and nothing written meanwhile is lost; Undo takes
// the add out again and keeps the rest; a repeated add and tracks on a layer
// no board keeps are told before anything is written. Boards are made by
// pcb-rnd, which must read back every board written.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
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

// What another program adds while the question is open: a via.
const std::string kViaRecords = "FV\r\n1000 1000 50 28\r\n";

}  // namespace

class BoardAddTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<TempDir> dir_;
  std::string board_;  // as pcb-rnd made it

  std::string BoardFile() const { return dir_->File("board.pcb"); }

  // File > Add to Board…, the board picked and the question handed to `answer`.
  void AddToBoard(const std::function<void(QMessageBox*)>& answer) {
    const auto answered = OnNextModal<QMessageBox>(answer);
    const auto typed = AnswerFileDialog(QString::fromStdString(BoardFile()));
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->addToBoardAction);
    QVERIFY(*typed);
  }

  void AddToBoardAnswering(QMessageBox::StandardButton button, QString* asked = nullptr) {
    AddToBoard([button, asked](QMessageBox* box) {
      if (asked != nullptr) *asked = box->text();
      QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
  }

  std::string Records() const { return RecordsForABoard(*ui_); }

  void VerifyPcbRndReads() {
    QVERIFY2(!kelvane::testing_support::PcbRndRecords(BoardFile(), dir_->path().string()).empty(),
             "pcb-rnd did not read the board back");
  }

 private slots:
  void init() {
    QVERIFY2(kelvane::testing_support::PcbRndAvailable(),
             "pcb-rnd, which makes and reads the boards, is not installed");
    dir_ = std::make_unique<TempDir>();
    QVERIFY(kelvane::testing_support::MakeBoardWithPcbRnd(kelvane::testing_support::TypicalBoard(), BoardFile()));
    board_ = ReadBytes(BoardFile());
    startProgram();
    CreateArcOnBottom(*ui_, kArcRoundU1);
  }

  void cleanup() {
    stopProgram();
    dir_.reset();
  }

  void aChangeMadeWhileTheQuestionIsOpenIsKept() {
    AddToBoard([this](QMessageBox* box) {
      WriteBytes(BoardFile(), kelvane::testing_support::InsertedBeforeClosing(board_, kViaRecords));
      QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    QCOMPARE(ReadBytes(BoardFile()), kelvane::testing_support::InsertedBeforeClosing(board_, kViaRecords + Records()));
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Added 4 tracks to board.pcb."));
    VerifyPcbRndReads();
  }

  void aBoardBrokenWhileTheQuestionIsOpenIsRefusedUntouched() {
    const std::string broken = "PCB FILE 4\r\nHELLO\r\nENDPCB\r\n";
    AddToBoard([&](QMessageBox* box) {
      WriteBytes(BoardFile(), broken);
      QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    QCOMPARE(ReadBytes(BoardFile()), broken);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QVERIFY2(ShownErrors()[0].message.endsWith(QStringLiteral("board.pcb: line 2: not a record.")),
             qPrintable(ShownErrors()[0].message));
  }

  void undoTakesTheAddOutAndKeepsAnotherProgramsChange() {
    QVERIFY(!ui_->undoAddAction->isEnabled());
    AddToBoardAnswering(QMessageBox::Yes);
    QVERIFY(ui_->undoAddAction->isEnabled());
    const std::string added = ReadBytes(BoardFile());
    WriteBytes(BoardFile(), kelvane::testing_support::InsertedBeforeClosing(added, kViaRecords));
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->undoAddAction);
    QVERIFY(ShownErrors().empty());
    QCOMPARE(ReadBytes(BoardFile()), kelvane::testing_support::InsertedBeforeClosing(board_, kViaRecords));
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Took the 4 tracks added to board.pcb out again."));
    QVERIFY(!ui_->undoAddAction->isEnabled());
    VerifyPcbRndReads();
  }

  void undoIsRefusedWhenTheRecordsAreGone() {
    AddToBoardAnswering(QMessageBox::Yes);
    WriteBytes(BoardFile(), board_);
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->undoAddAction);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QVERIFY2(ShownErrors()[0].message.endsWith(
                 QStringLiteral("the 4 tracks added are no longer there as they were added; nothing was taken out.")),
             qPrintable(ShownErrors()[0].message));
    QCOMPARE(ReadBytes(BoardFile()), board_);
  }

  void aSecondAddAsksWhetherToAddTheSameTracksAgain() {
    AddToBoardAnswering(QMessageBox::Yes);
    const std::string once = ReadBytes(BoardFile());
    QString asked;
    AddToBoardAnswering(QMessageBox::No, &asked);
    QCOMPARE(asked, QStringLiteral("All 4 tracks are already on board.pcb. Add them again?"));
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Nothing was added."));
    QCOMPARE(ReadBytes(BoardFile()), once);
  }

  void tracksOnALayerNoBoardKeepsAreRefusedBeforeTheQuestion() {
    TypeInto(ui_->layerCombo, QStringLiteral("0 - Select one"));
    CreateArc(*ui_, kArcRoundU1);
    bool asked = false;
    const auto typed = AnswerFileDialog(QString::fromStdString(BoardFile()));
    const auto question = OnNextModal<QMessageBox>([&asked](QMessageBox* box) {
      asked = true;
      box->reject();
    });
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->addToBoardAction);
    QVERIFY(*typed);
    QVERIFY(!asked);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QVERIFY2(ShownErrors()[0].message.endsWith(
                 QStringLiteral("board.pcb: tracks on layer 0, which the board program drops; nothing was added.")),
             qPrintable(ShownErrors()[0].message));
    QCOMPARE(ReadBytes(BoardFile()), board_);
  }
};

QTEST_MAIN(BoardAddTest)
#include "BoardAddTest.moc"

// Via fence and Teardrops in the Shape window, driven by clicks: the board
// opened, a track or pad clicked in the preview, Create shows what would be
// added (the code window's records, drawn in the preview) and says how many
// and how many were left out, Add to Board puts exactly those in, and Undo
// takes them out byte for byte.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewCanvas.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/BentRoute.hpp"
#include "support/BoardSteps.hpp"
#include "support/RunProcess.hpp"
#include "support/ShapeSteps.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;
using kelvane::testing_support::ReadBytes;
using kelvane::testing_support::TempDir;
using kelvane::testing_support::WriteBytes;

namespace {

// The bent route from a pad, and a via in the fence's way on its first straight.
const std::string kBoard = "PCB FILE 4\r\n" +
                           kelvane::testing_support::RouteRecords(kelvane::testing_support::BentRoutePoints(), 10, 1) +
                           "FP\r\n1000 1000 60 60 1 30 1 13\r\n1\r\nFV\r\n1500 1045 30 15\r\nENDPCB\r\n";

int Count(const QString& text, const QString& record) { return static_cast<int>(text.count(record)); }

}  // namespace

class FollowingWindowTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<TempDir> dir_;

  QString BoardPath() const { return QString::fromStdString(dir_->File("board.pcb")); }

  void ClickOnBoardAt(double x, double y) {
    QTest::mouseClick(ui_->canvas, Qt::LeftButton, {}, ui_->canvas->toScreen(QPointF(x, y)).toPoint());
  }

  // The board as kelvane-arc leaves it, given the same values.
  std::string AddedByTheTool(const std::vector<std::string>& arguments) const {
    const std::string copy = dir_->File("tool.pcb");
    WriteBytes(copy, kBoard);
    std::vector<std::string> all = arguments;
    all.insert(all.end(), {"--into", copy});
    const kelvane::testing_support::ProcessResult run = kelvane::testing_support::RunProcess(KELVANE_ARC_PATH, all);
    [&] { QVERIFY2(run.exitStatus == 0, run.err.c_str()); }();
    return ReadBytes(copy);
  }

  // Create, Add to Board answered Yes (the board then as kelvane-arc adds
  // the same), then Undo; gives the question asked.
  QString CreateAddAndUndo(const QString& record, int* made, const std::vector<std::string>& tool) {
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    const QString code = ui_->codeEdit->toPlainText();
    *made = Count(code, record);
    [&] { QVERIFY2(*made > 0, qPrintable(ui_->statusLine->text())); }();
    // The preview draws what the code window holds, over the board.
    [&] {
      QTRY_COMPARE(static_cast<int>(record == QStringLiteral("FV\n") ? ui_->preview->reading().vias.size()
                                                                     : ui_->preview->reading().tracks.size()),
                   *made);
    }();
    const QString asked = AddToBoard(*ui_, BoardPath(), Answer::Yes);
    const std::string added = ReadBytes(dir_->File("board.pcb"));
    [&] { QVERIFY(added == AddedByTheTool(tool)); }();
    [&] {
      QCOMPARE(Count(QString::fromStdString(added), record + QStringLiteral("\r")), 0);
      QCOMPARE(
          Count(QString::fromStdString(added).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), record),
          Count(QString::fromStdString(kBoard).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), record) + *made);
      QVERIFY(ui_->undoAddAction->isEnabled());
    }();
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->undoAddAction);
    [&] { QCOMPARE(ReadBytes(dir_->File("board.pcb")), kBoard); }();
    return asked;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<TempDir>();
    WriteBytes(dir_->File("board.pcb"), kBoard);
    startProgram();
    const auto typed = AnswerFileDialog(BoardPath());
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->openBoardAction);
    QVERIFY(*typed);
    QVERIFY(QTest::qWaitForWindowExposed(ui_->preview));
  }

  void cleanup() {
    stopProgram();
    dir_.reset();
  }

  void aFenceAlongTheClickedTrackIsShownAddedAndTakenOut() {
    ChooseShape(*ui_, kelvane::ShapeKind::Fence);
    ClickOnBoardAt(1500, 1002);
    auto* along = Find<QLineEdit>(ui_->window, "fenceAlongEdit");
    QCOMPARE(along->text(), QStringLiteral("1500:1000"));
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Via fence along the track at 1500:1000."));
    int made = 0;
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    const QString status = ui_->statusLine->text();
    QVERIFY2(status.contains(QStringLiteral(" vias beside 18 tracks.")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral(" 1 left out within the clearance of other copper, at 1511, 1040.")),
             qPrintable(status));
    const QString asked =
        CreateAddAndUndo(QStringLiteral("FV\n"), &made,
                         {"fence", "--along", "1500:1000", "--via", "24:12", "--pitch", "50", "--offset", "40"});
    QVERIFY2(asked.contains(QStringLiteral("Add %1 vias to board.pcb?").arg(made)), qPrintable(asked));
    QVERIFY2(
        ui_->statusLine->text().contains(QStringLiteral("Took the %1 vias added to board.pcb out again.").arg(made)),
        qPrintable(ui_->statusLine->text()));
  }

  void teardropsAtTheClickedPadAreShownAddedAndTakenOut() {
    ChooseShape(*ui_, kelvane::ShapeKind::Teardrops);
    ClickOnBoardAt(1000, 1000);
    QCOMPARE(Find<QLineEdit>(ui_->window, "atEdit")->text(), QStringLiteral("1000:1000"));
    int made = 0;
    const QString asked = CreateAddAndUndo(QStringLiteral("FT\n"), &made, {"teardrops", "--at", "1000:1000"});
    QVERIFY2(asked.contains(QStringLiteral("1 teardrop of %1 tracks.").arg(made)), qPrintable(asked));
  }

  // A drag with Shift held over the pad picks the area, and pans nothing.
  void aShiftDragPicksTheAreaOfTeardrops() {
    ChooseShape(*ui_, kelvane::ShapeKind::Teardrops);
    const QPoint from = ui_->canvas->toScreen(QPointF(950, 1050)).toPoint();
    const QPoint to = ui_->canvas->toScreen(QPointF(1050, 950)).toPoint();
    const QPointF before = ui_->canvas->toMils(QPointF(10, 10));
    QTest::mousePress(ui_->canvas, Qt::LeftButton, Qt::ShiftModifier, from);
    QMouseEvent drag(QEvent::MouseMove, QPointF(to), ui_->canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(ui_->canvas, &drag);
    QTest::mouseRelease(ui_->canvas, Qt::LeftButton, Qt::ShiftModifier, to);
    QCOMPARE(ui_->canvas->toMils(QPointF(10, 10)), before);
    const QString area = Find<QLineEdit>(ui_->window, "withinEdit")->text();
    const QStringList corners = area.split(u':');
    QCOMPARE(corners.size(), 4);
    QVERIFY2(std::fabs(corners[0].toDouble() - 950) < 10 && std::fabs(corners[3].toDouble() - 1050) < 10,
             qPrintable(area));
    QVERIFY(Find<QLineEdit>(ui_->window, "atEdit")->text().isEmpty());
    int made = 0;
    CreateAddAndUndo(QStringLiteral("FT\n"), &made, {"teardrops", "--within", area.toStdString()});
  }

  void withoutABoardCreateSaysToOpenOne() {
    restartProgram();
    ChooseShape(*ui_, kelvane::ShapeKind::Teardrops);
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY(!ShownErrors().empty());
    QCOMPARE(ShownErrors().back().message,
             QStringLiteral("Open a board first: a via fence and teardrops follow its tracks."));
    ShownErrors().clear();
  }
};

QTEST_MAIN(FollowingWindowTest)
#include "FollowingWindowTest.moc"

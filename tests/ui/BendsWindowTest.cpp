// Bends picked on a board by clicks in the preview: a click inside a bus's
// corner with the bus chosen rounds all its tracks, Add to Board writes the
// command line's bytes and Undo takes them out again; a click on a track
// tells its chain's length and lays a meander chosen on it.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <string>

#include "codewindow/CodeText.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewCanvas.hpp"
#include "support/BendBoards.hpp"
#include "support/BoardSteps.hpp"
#include "support/RunProcess.hpp"
#include "support/ShapeSteps.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane;
using namespace kelvane::ui;
using namespace kelvane::ui::testing;
using kelvane::testing_support::ReadBytes;
using kelvane::testing_support::TempDir;
using kelvane::testing_support::WriteBytes;

namespace {

// The bus, and apart from it a chain of a straight track of 2000 mils and
// one of 500.
std::string BusAndTrack() {
  return kelvane::testing_support::FourTrackBus() +
         "FT\r\n5000 2500 7000 2500 20 1 1\r\nFT\r\n7000 2500 7000 3000 20 1 1\r\n";
}

// The first error box's message, or none: the description of a check is
// made whether it fails or not.
QString firstError() { return ShownErrors().empty() ? QString() : ShownErrors().front().message; }

int recordsIn(const QString& text) { return static_cast<int>(text.count(QStringLiteral("FT\n"))); }

}  // namespace

class BendsWindowTest : public WindowTest {
  Q_OBJECT

 private:
  QLineEdit* field(const char* name) const { return Find<QLineEdit>(ui_->window, name); }

  void click(MilPoint at) {
    QTest::mouseClick(ui_->canvas, Qt::LeftButton, {}, ui_->canvas->screenPointOf(at).toPoint());
  }

  // A board pcb-rnd made, with the bus and the track added, open in the preview.
  std::string openBoard(const TempDir& dir) {
    const std::string board = dir.File("board.pcb");
    if (!kelvane::testing_support::MakeBoardWithPcbRnd(kelvane::testing_support::TypicalBoard(), board)) {
      FailTest("a board made by pcb-rnd");
    }
    WriteBytes(board, kelvane::testing_support::InsertedBeforeClosing(ReadBytes(board), BusAndTrack()));
    QSignalSpy painted(ui_->canvas, &PreviewCanvas::painted);
    ui_->window->openBoardFile(QString::fromStdString(board));
    if (!painted.wait()) FailTest("the board painted in the preview");
    return board;
  }

 private slots:
  void init() { startProgram(); }

  void clickedBusIsRoundedIntoTheBoardAndUndone() {
    QVERIFY2(kelvane::testing_support::PcbRndAvailable(), kelvane::testing_support::kPcbRndMissing);
    const TempDir dir;
    const std::string board = openBoard(dir);
    const std::string before = ReadBytes(board);
    ChooseShape(*ui_, ShapeKind::Bus);
    FillInFields(*ui_, {"0", "0", "0", "0", "200", "8", "12"});
    click({3500, 3000});
    QCOMPARE(field("cornerEdit")->text(), QStringLiteral("3500:3000"));
    QCOMPARE(Find<QComboBox>(ui_->window, "shapeChoice")->currentText(), QStringLiteral("Bus rounded together"));
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY2(ShownErrors().empty(), qPrintable(firstError()));
    QVERIFY2(ui_->statusLine->text().contains("The bus's 4 arcs, about one centre"),
             qPrintable(ui_->statusLine->text()));
    QCOMPARE(recordsIn(ui_->codeEdit->toPlainText()), 4 * 9);

    AddToBoard(*ui_, QString::fromStdString(board), Answer::Yes);
    QVERIFY2(ShownErrors().empty(), qPrintable(firstError()));
    const std::string added = ReadBytes(board);
    // The command line's add of the same bus, on a copy of the board as it was.
    const std::string copy = dir.File("copy.pcb");
    WriteBytes(copy, before);
    const kelvane::testing_support::ProcessResult cli = kelvane::testing_support::RunProcess(
        KELVANE_ARC_PATH, {"bus", "--corner", "3500:3000", "--radius", "200", "--points", "8", "--into", copy});
    QVERIFY2(cli.exitStatus == 0, cli.err.c_str());
    QCOMPARE(added, ReadBytes(copy));

    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->undoAddAction);
    QCOMPARE(ReadBytes(board), before);
  }

  // A click inside the bus's corner, away from its tracks' ends, picks the
  // bus there as --corner does: the point goes into the Corner field.
  void clickInsideTheBusCornerFillsItsField() {
    QVERIFY2(kelvane::testing_support::PcbRndAvailable(), kelvane::testing_support::kPcbRndMissing);
    const TempDir dir;
    openBoard(dir);
    ChooseShape(*ui_, ShapeKind::Bus);
    FillInFields(*ui_, {"0", "0", "0", "0", "200", "8", "12"});
    const MilPoint inside{3600, 2900};
    click(inside);
    const QStringList corner = field("cornerEdit")->text().split(u':');
    QCOMPARE(corner.size(), qsizetype{2});
    // The click lands on a pixel: the point is the pixel's, within one.
    const double pixel = 1 / ui_->canvas->pixelsPerMil();
    QVERIFY2(std::fabs(corner[0].toDouble() - 3600) <= pixel + 0.5 && std::fabs(corner[1].toDouble() - 2900) <= pixel + 0.5,
             qPrintable(field("cornerEdit")->text()));
    QVERIFY2(ui_->statusLine->text().startsWith("The bus's corner is the one nearest "),
             qPrintable(ui_->statusLine->text()));
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY2(ShownErrors().empty(), qPrintable(firstError()));
    QVERIFY2(ui_->statusLine->text().contains("The bus's 4 arcs, about one centre"),
             qPrintable(ui_->statusLine->text()));
  }

  // The Shape window's Length in place of the End angle: the code window's
  // tracks, measured here, are that long.
  void arcAskedByItsLength() {
    FillInFields(*ui_, {"1000", "1000", "30", "90", "500", "12", "10"});
    ChooseShape(*ui_, ShapeKind::Arc);
    TypeInto(field("lengthEdit"), "1200");
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY2(ShownErrors().empty(), qPrintable(firstError()));
    const QStringList lines = ui_->codeEdit->toPlainText().split(u'\n');
    double length = 0;
    int tracks = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i] != QStringLiteral("FT")) continue;
      const QStringList numbers = lines[i + 1].split(u' ');
      length +=
          std::hypot(numbers[0].toDouble() - numbers[2].toDouble(), numbers[1].toDouble() - numbers[3].toDouble());
      ++tracks;
    }
    QCOMPARE(tracks, 13);
    QVERIFY2(std::fabs(length - 1200) <= 1, qPrintable(QString::number(length)));
  }

  void clickedTrackTellsItsLengthAndTakesAMeander() {
    QVERIFY2(kelvane::testing_support::PcbRndAvailable(), kelvane::testing_support::kPcbRndMissing);
    const TempDir dir;
    openBoard(dir);
    click({6000, 2500});
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("A chain of 2 tracks on 1 - Top, 2500 mil long."));

    ChooseShape(*ui_, ShapeKind::Meander);
    FillInFields(*ui_, {"0", "0", "0", "0", "0", "6", "20"});
    click({6000, 2500});
    QCOMPARE(field("alongEdit")->text(), QStringLiteral("6000:2500"));
    TypeInto(field("lengthEdit"), "3100");
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY2(ShownErrors().empty(), qPrintable(firstError()));
    // The meander in place of the straight track, its chain 3100 mils long.
    const QRegularExpressionMatch told =
        QRegularExpression(QStringLiteral("The meander, ([0-9.]+) mil long in place of "
                                          "its track\\."))
            .match(ui_->statusLine->text());
    QVERIFY2(told.hasMatch(), qPrintable(ui_->statusLine->text()));
    QVERIFY2(std::fabs(told.captured(1).toDouble() - 2600) <= 1, qPrintable(ui_->statusLine->text()));
    QVERIFY(recordsIn(ui_->codeEdit->toPlainText()) > 20);

    // An amplitude beyond the format's coordinates: named in plain words
    // under the processor's.
    TypeInto(field("amplitudeEdit"), "1e300");
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors().front().details, QStringLiteral("Amplitude is beyond what the format can hold."));
    ShownErrors().clear();
    TypeInto(field("amplitudeEdit"), "");

    // Too long for the track: told with the longest it holds.
    TypeInto(field("lengthEdit"), "100000");
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QVERIFY2(firstError().contains("makes its chain at most"), qPrintable(firstError()));
  }
};

QTEST_MAIN(BendsWindowTest)
#include "BendsWindowTest.moc"

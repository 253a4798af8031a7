// The preview beside the main window: what it draws after Create and after
// edits, the lines it cannot read, fitting, zoom, pan and the pointer.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWheelEvent>
#include <limits>
#include <memory>

#include "UiTestSupport.hpp"
#include "core/PcbReader.hpp"
#include "ui/ApplicationForms.hpp"
#include "ui/PreviewCanvas.hpp"
#include "ui/PreviewGrid.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

class PreviewTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ApplicationForms> forms_;


  void OpenPreview() {
    ChooseMenuItem(Form1, Form1->View1, Form1->Preview1);
    QVERIFY(QTest::qWaitForWindowExposed(Preview));
  }

  // Types at the end of the code window, as a user editing it would.
  void TypeAtEndOfCodeWindow(const QString& text) {
    Form1->Memo1->setFocus();
    Form1->Memo1->moveCursor(QTextCursor::End);
    const QStringList lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(Form1->Memo1, Qt::Key_Return);
      QTest::keyClicks(Form1->Memo1, lines[i]);
    }
  }

  // Paints the canvas now and checks its grid: a bounded number of lines in
  // each direction, every label telling its line apart from the others.
  // Where the coordinates' precision allows no finer step than the view is
  // wide, there are no lines at all.
  void ExpectReadableGrid() {
    Preview->Canvas->repaint();
    for (const QStringList& labels : {Preview->Canvas->columnLabels(), Preview->Canvas->rowLabels()}) {
      QVERIFY2(labels.size() <= 40, qPrintable(labels.join(' ')));
      QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    }
  }

 private slots:
  void initTestCase() { RecordErrorsInsteadOfShowing(); }

  void init() { forms_ = StartProgram(); }

  void cleanup() { forms_.reset(); }

  void opensBesideAUsableMainWindow() {
    OpenPreview();
    QVERIFY(Preview->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    TypeInto(Form1->Edit1, QStringLiteral("1000"));
    CreateQuarterArc();
    QCOMPARE(Form1->Memo1->document()->blockCount(), 9);
    QTRY_COMPARE(Preview->reading().tracks.size(), std::size_t{3});
  }

  void drawsTheCreatedArcToScaleAndFitted() {
    OpenPreview();
    CreateQuarterArc();
    QTRY_VERIFY(Preview->drawsTrueArc());
    QCOMPARE(Preview->reading().tracks.size(), std::size_t{3});
    QCOMPARE(Preview->reading().tracks[1], (kelvane::TrackSegment{1354, 1354, 1000, 1500, 10, 1}));
    // The extent takes in each end's round cap, half the width of 10.
    QCOMPARE(Preview->Canvas->extent(), QRectF(995, 995, 510, 510));
    const QRectF onScreen(Preview->Canvas->ToScreen({995, 1505}), Preview->Canvas->ToScreen({1505, 995}));
    QVERIFY(QRectF(Preview->Canvas->rect()).contains(onScreen));
    QVERIFY(onScreen.width() > 0.8 * Preview->Canvas->width() || onScreen.height() > 0.8 * Preview->Canvas->height());
    QCOMPARE(Preview->Summary->text(), QStringLiteral("3 tracks drawn"));
  }

  void opensFittedOnAnEarlierCreate() {
    CreateQuarterArc();
    OpenPreview();
    QVERIFY(Preview->drawsTrueArc());
    const QRectF onScreen(Preview->Canvas->ToScreen({995, 1505}), Preview->Canvas->ToScreen({1505, 995}));
    QVERIFY(QRectF(Preview->Canvas->rect()).contains(onScreen));
    QVERIFY(onScreen.height() > 0.8 * Preview->Canvas->height());
    Preview->resize(Preview->width() + 200, Preview->height() + 100);
    QTRY_VERIFY(QRectF(Preview->Canvas->ToScreen({995, 1505}), Preview->Canvas->ToScreen({1505, 995})).height() >
                onScreen.height());
  }

  void followsEditsOfTheCodeWindow() {
    OpenPreview();
    CreateQuarterArc();
    QTRY_VERIFY(Preview->drawsTrueArc());
    TypeAtEndOfCodeWindow(QStringLiteral("FT\n-200 -300 -200 -300 20 6 1\n"));
    QTRY_COMPARE(Preview->reading().tracks.size(), std::size_t{4});
    QVERIFY(!Preview->drawsTrueArc());
    QCOMPARE(Preview->reading().tracks.back(), (kelvane::TrackSegment{-200, -300, -200, -300, 20, 6}));
    QCOMPARE(Preview->Canvas->extent(), QRectF(QPointF(-210, -310), QPointF(1505, 1505)));
  }

  void namesTheLinesItCannotRead() {
    OpenPreview();
    CreateQuarterArc();
    TypeAtEndOfCodeWindow(QStringLiteral("FV 1 2\nFT\n1 2 3\n"));
    QTRY_COMPARE(Preview->reading().unreadable.size(), std::size_t{2});
    QCOMPARE(Preview->Summary->text(), QStringLiteral("3 tracks drawn; not read: line 9 (not a record of this program), "
                                                      "line 11 (not the seven numbers of a track); "
                                                      "to check: line 9 (after the closing line \"ENDPCB\")"));
  }

  void wheelZoomsAboutThePointerAndDragPans() {
    OpenPreview();
    CreateQuarterArc();
    QTRY_VERIFY(Preview->drawsTrueArc());
    PreviewCanvas* canvas = Preview->Canvas;
    const QPointF pointer(100, 80);
    const QPointF under = canvas->ToMils(pointer);
    const double scale = canvas->pixelsPerMil();
    QWheelEvent wheel(pointer, canvas->mapToGlobal(pointer), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    QVERIFY(canvas->pixelsPerMil() > scale);
    QVERIFY((canvas->ToMils(pointer) - under).manhattanLength() < 1e-6);

    const QPointF before = canvas->ToMils({50, 50});
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(50, 50));
    QMouseEvent drag(QEvent::MouseMove, QPointF(80, 70), canvas->mapToGlobal(QPointF(80, 70)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &drag);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(80, 70));
    QVERIFY((canvas->ToMils({80, 70}) - before).manhattanLength() < 1e-6);
    QCOMPARE(Preview->Pointer->text(), QStringLiteral("X %1 mil, Y %2 mil")
                                           .arg(before.x(), 0, 'f', 1)
                                           .arg(before.y(), 0, 'f', 1));
  }

  // An arc far out along X: the grid steps stay above the coordinates'
  // precision and the labels are written in full.
  void hugeCoordinatesThroughTheFields() {
    OpenPreview();
    CreateArc({"1000000000000000000", "0", "0", "90", "1", "8", "10"});
    QTRY_COMPARE(Preview->reading().tracks.size(), std::size_t{9});
    ExpectReadableGrid();
    QVERIFY(Preview->Canvas->columnLabels().size() >= 2);
    for (const QString& label : Preview->Canvas->columnLabels()) QVERIFY2(label.size() >= 18, qPrintable(label));
    const QPointF start = Preview->Canvas->ScreenPointOf({1000000000000000000.0L, 1});
    QVERIFY(QRectF(Preview->Canvas->rect()).contains(start));
  }

  void coordinatesAtTheLimitsTypedIntoTheCodeWindow_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("highest") << "9223372036854775807 9223372036854775807 9223372036854775806 9223372036854775807 10 1 1";
    QTest::newRow("lowest") << "-9223372036854775808 -9223372036854775808 -9223372036854775807 -9223372036854775808 10 1 1";
    QTest::newRow("corner to corner")
        << "-9223372036854775808 -9223372036854775808 9223372036854775807 9223372036854775807 2147483647 1 1";
    QTest::newRow("far from the arc") << "9223372036854775807 0 9223372036854775807 0 10 1 1";
  }

  void coordinatesAtTheLimitsTypedIntoTheCodeWindow() {
    QFETCH(QString, line);
    OpenPreview();
    Form1->Memo1->setPlainText(QStringLiteral("PCB FILE 4\nFT\n") + line + QStringLiteral("\nENDPCB\n"));
    QTRY_COMPARE(Preview->reading().tracks.size(), std::size_t{1});
    Preview->Canvas->FitToContents();
    ExpectReadableGrid();
    QVERIFY(Preview->Canvas->columnLabels().size() + Preview->Canvas->rowLabels().size() >= 2);
    // Zoomed all the way in and all the way out, the grid holds.
    for (int notch : {120, -120}) {
      for (int i = 0; i < 400; ++i) {
        QWheelEvent wheel(QPointF(30, 40), QPointF(30, 40), {}, QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Preview->Canvas, &wheel);
      }
      ExpectReadableGrid();
    }
  }

  void gridLabelsAreExact_data() {
    QTest::addColumn<qint64>("multiple");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QString>("label");
    QTest::newRow("axis") << qint64(0) << 5 << -3 << "0";
    QTest::newRow("tenths") << qint64(3) << 5 << -1 << "1.5";
    QTest::newRow("whole tenths") << qint64(2) << 5 << -1 << "1";
    QTest::newRow("below one") << qint64(-7) << 2 << -3 << "-0.014";
    QTest::newRow("hundreds") << qint64(-4) << 2 << 2 << "-800";
    QTest::newRow("beyond a double") << qint64(500000000000000001) << 2 << 1 << "10000000000000000020";
    QTest::newRow("lowest") << std::numeric_limits<qint64>::min() << 1 << 0 << "-9223372036854775808";
  }

  void gridLabelsAreExact() {
    QFETCH(qint64, multiple);
    QFETCH(int, factor);
    QFETCH(int, exponent);
    QFETCH(QString, label);
    QCOMPARE(GridLabel(multiple, GridStep{factor, exponent}), label);
  }

  void gridLinesAreBoundedByCount() {
    QCOMPARE(GridLinesBetween(-1e30L, 1e30L, GridStep{1, 0}, 1000).size(), std::size_t{0});
    QCOMPARE(GridLinesBetween(0, NAN, GridStep{1, 0}, 1000).size(), std::size_t{0});
    QCOMPARE(GridLinesBetween(-0.5L, 2.5L, GridStep{1, 0}, 1000).size(), std::size_t{3});
    const std::vector<GridLine> far = GridLinesBetween(1e18L, 1e18L + 40, GridStep{2, 1}, 1000);
    QCOMPARE(far.size(), std::size_t{3});
    QCOMPARE(far[1].mils - far[0].mils, 20.0L);
    QCOMPARE(StepAtLeast(0.3L).factor, 5);
    QCOMPARE(StepAtLeast(0.3L).exponent, -1);
    QCOMPARE(StepAtLeast(100).factor, 1);
    QCOMPARE(StepAtLeast(100).exponent, 2);
  }

  void createFitsAgainAfterZooming() {
    OpenPreview();
    CreateQuarterArc();
    QTRY_VERIFY(Preview->drawsTrueArc());
    const double fitted = Preview->Canvas->pixelsPerMil();
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, 600), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Preview->Canvas, &wheel);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QTRY_COMPARE(Preview->Canvas->pixelsPerMil(), fitted);
  }
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"

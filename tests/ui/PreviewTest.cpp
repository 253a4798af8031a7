// The preview beside the main window: what it draws after Create and after
// edits, the lines it cannot read, fitting, zoom, pan (with the mouse and the
// keys), the view kept as a board is shown again, and the pointer.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <limits>
#include <memory>

#include "autotrax/model/Board.hpp"
#include "autotrax/reader/TrackTextReader.hpp"
#include "mainwindow/MainWindow.hpp"
#include "pcb/Layers.hpp"
#include "preview/PreviewCanvas.hpp"
#include "preview/PreviewGrid.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

class PreviewTest : public WindowTest {
  Q_OBJECT

 private:
  // Types at the end of the code window, as a user editing it would.
  void TypeAtEndOfCodeWindow(const QString& text) {
    ui_->codeEdit->setFocus();
    ui_->codeEdit->moveCursor(QTextCursor::End);
    const QStringList lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(ui_->codeEdit, Qt::Key_Return);
      QTest::keyClicks(ui_->codeEdit, lines[i]);
    }
  }

  // The middle of the view in mils.
  QPointF ViewCentre() const {
    const kelvane::MilPoint centre = ui_->canvas->view().centre;
    return {static_cast<double>(centre.x), static_cast<double>(centre.y)};
  }

  // The quarter arc drawn in an active preview whose canvas has the keys,
  // taken by a click as a user would.
  void CreateAndFocusCanvas() {
    OpenPreview(*ui_);
    CreateQuarterArc(*ui_);
    QTRY_VERIFY(ui_->preview->drawsTrueArc());
    QVERIFY(QTest::qWaitForWindowActive(ui_->preview));
    QTest::mouseClick(ui_->canvas, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(ui_->canvas->hasFocus());
  }

  void PressInPreview(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(ui_->preview->windowHandle(), static_cast<Qt::Key>(key), modifiers);
  }

  // A pad at each corner of the square from 0 to `side` mils.
  static std::shared_ptr<const kelvane::Board> SquareBoard(std::int64_t side) {
    kelvane::Board board;
    for (std::int64_t x : {std::int64_t{0}, side}) {
      for (std::int64_t y : {std::int64_t{0}, side}) {
        board.pads.push_back({x, y, 60, 60, 1, 30, kelvane::kMultiLayer, "1", {}});
      }
    }
    return std::make_shared<const kelvane::Board>(std::move(board));
  }

  // Paints the canvas now and checks its grid: a bounded number of lines in
  // each direction, every label telling its line apart from the others.
  // Where the coordinates' precision allows no finer step than the view is
  // wide, there are no lines at all.
  void ExpectReadableGrid() {
    ui_->canvas->repaint();
    for (const QStringList& labels : {ui_->canvas->columnLabels(), ui_->canvas->rowLabels()}) {
      QVERIFY2(labels.size() <= 40, qPrintable(labels.join(' ')));
      QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    }
  }

 private slots:
  void opensBesideAUsableMainWindow() {
    OpenPreview(*ui_);
    QVERIFY(ui_->preview->isVisible());
    QVERIFY(ui_->preview->screen()->availableGeometry().contains(ui_->preview->frameGeometry()));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    TypeInto(ui_->xOffsetEdit, QStringLiteral("1000"));
    CreateQuarterArc(*ui_);
    QCOMPARE(ui_->codeEdit->toPlainText().count('\n'), 8);
    QTRY_COMPARE(ui_->preview->reading().tracks.size(), std::size_t{3});
  }

  void drawsTheCreatedArcToScaleAndFitted() {
    OpenPreview(*ui_);
    CreateQuarterArc(*ui_);
    QTRY_VERIFY(ui_->preview->drawsTrueArc());
    QCOMPARE(ui_->preview->reading().tracks.size(), std::size_t{3});
    QCOMPARE(ui_->preview->reading().tracks[1], (kelvane::TrackSegment{1354, 1354, 1000, 1500, 10, 1}));
    // The extent takes in each end's round cap, half the width of 10.
    QCOMPARE(ui_->canvas->extent(), QRectF(995, 995, 510, 510));
    const QRectF onScreen(ui_->canvas->toScreen({995, 1505}), ui_->canvas->toScreen({1505, 995}));
    QVERIFY(QRectF(ui_->canvas->rect()).contains(onScreen));
    QVERIFY(onScreen.width() > 0.8 * ui_->canvas->width() || onScreen.height() > 0.8 * ui_->canvas->height());
    QCOMPARE(ui_->summary->text(), QStringLiteral("3 tracks drawn"));
  }

  void opensFittedOnAnEarlierCreate() {
    CreateQuarterArc(*ui_);
    OpenPreview(*ui_);
    QVERIFY(ui_->preview->drawsTrueArc());
    const QRectF onScreen(ui_->canvas->toScreen({995, 1505}), ui_->canvas->toScreen({1505, 995}));
    QVERIFY(QRectF(ui_->canvas->rect()).contains(onScreen));
    QVERIFY(onScreen.height() > 0.8 * ui_->canvas->height());
    ui_->preview->resize(ui_->preview->width() + 200, ui_->preview->height() + 100);
    QTRY_VERIFY(QRectF(ui_->canvas->toScreen({995, 1505}), ui_->canvas->toScreen({1505, 995})).height() >
                onScreen.height());
  }

  void followsEditsOfTheCodeWindow() {
    OpenPreview(*ui_);
    CreateQuarterArc(*ui_);
    QTRY_VERIFY(ui_->preview->drawsTrueArc());
    TypeAtEndOfCodeWindow(QStringLiteral("FT\n-200 -300 -200 -300 20 6 1\n"));
    QTRY_COMPARE(ui_->preview->reading().tracks.size(), std::size_t{4});
    QVERIFY(!ui_->preview->drawsTrueArc());
    QCOMPARE(ui_->preview->reading().tracks.back(), (kelvane::TrackSegment{-200, -300, -200, -300, 20, 6}));
    QCOMPARE(ui_->canvas->extent(), QRectF(QPointF(-210, -310), QPointF(1505, 1505)));
  }

  void namesTheLinesItCannotRead() {
    OpenPreview(*ui_);
    CreateQuarterArc(*ui_);
    TypeAtEndOfCodeWindow(QStringLiteral("FV 1 2\nFT\n1 2 3\n"));
    QTRY_COMPARE(ui_->preview->reading().unreadable.size(), std::size_t{2});
    QCOMPARE(ui_->summary->text(), QStringLiteral("3 tracks drawn; not read: line 9 (not a record of this program), "
                                                  "line 11 (not the 6 or 7 numbers of a track); "
                                                  "to check: line 9 (after the closing line \"ENDPCB\")"));
  }

  void wheelZoomsAboutThePointerAndDragPans() {
    OpenPreview(*ui_);
    CreateQuarterArc(*ui_);
    QTRY_VERIFY(ui_->preview->drawsTrueArc());
    PreviewCanvas* canvas = ui_->canvas;
    const QPointF pointer(100, 80);
    const QPointF under = canvas->toMils(pointer);
    const double scale = canvas->pixelsPerMil();
    QWheelEvent wheel(pointer, canvas->mapToGlobal(pointer), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    QVERIFY(canvas->pixelsPerMil() > scale);
    QVERIFY((canvas->toMils(pointer) - under).manhattanLength() < 1e-6);

    const QPointF before = canvas->toMils({50, 50});
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(50, 50));
    QMouseEvent drag(QEvent::MouseMove, QPointF(80, 70), canvas->mapToGlobal(QPointF(80, 70)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &drag);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(80, 70));
    QVERIFY((canvas->toMils({80, 70}) - before).manhattanLength() < 1e-6);
    QCOMPARE(ui_->pointer->text(),
             QStringLiteral("X %1 mil, Y %2 mil").arg(before.x(), 0, 'f', 1).arg(before.y(), 0, 'f', 1));
  }

  // In millimetres the grid's lines stand at steps of 1, 2 or 5 times a power
  // of ten millimetres, labelled so, and the pointer says where in them.
  void gridAndPointerFollowTheUnit() {
    OpenPreview(*ui_);
    CreateQuarterArc(*ui_);
    QTRY_VERIFY(ui_->canvas->columnLabels().size() >= 2);
    const QStringList inMils = ui_->canvas->columnLabels();
    ChooseSubmenuItem(ui_->window, ui_->viewMenu, Find<QMenu>(ui_->window, "unitsMenu"),
                      Find<QAction>(ui_->window, "millimetreAction"));
    QTRY_VERIFY(ui_->canvas->columnLabels() != inMils);
    const QStringList labels = ui_->canvas->columnLabels();
    QVERIFY(labels.size() >= 2);
    const double step = labels[1].toDouble() - labels[0].toDouble();
    const double scale = std::pow(10.0, std::floor(std::log10(step)));
    const double factor = step / scale;
    QVERIFY2(std::fabs(factor - 1) < 1e-9 || std::fabs(factor - 2) < 1e-9 || std::fabs(factor - 5) < 1e-9,
             qPrintable(labels.join(u' ')));
    // The first label's line, a whole number of steps in millimetres, in mils.
    QVERIFY(std::fabs(std::remainder(labels[0].toDouble(), step)) < 1e-9 * step);
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), ui_->canvas->mapToGlobal(QPointF(40, 40)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ui_->canvas, &move);
    const QPointF at = ui_->canvas->toMils({40, 40}) * 0.0254;
    QCOMPARE(ui_->pointer->text(), QStringLiteral("X %1 mm, Y %2 mm").arg(at.x(), 0, 'f', 3).arg(at.y(), 0, 'f', 3));
    // Mils again, as the next test's window starts in the unit kept.
    ChooseSubmenuItem(ui_->window, ui_->viewMenu, Find<QMenu>(ui_->window, "unitsMenu"),
                      Find<QAction>(ui_->window, "milAction"));
  }

  void theCanvasTakesFocusByTabAndClick() {
    OpenPreview(*ui_);
    QVERIFY(QTest::qWaitForWindowActive(ui_->preview));
    ui_->canvas->clearFocus();
    PressInPreview(Qt::Key_Tab, Qt::NoModifier);
    QVERIFY(ui_->canvas->hasFocus());
    ui_->canvas->clearFocus();
    QTest::mouseClick(ui_->canvas, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(ui_->canvas->hasFocus());
  }

  // How each key changes the view: the scale after over the scale before,
  // and how far the middle moves in shares of the view's width and height,
  // right and up on the board.
  void keysZoomAboutTheMiddleAndPan_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("moved");
    QTest::newRow("+") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1.2 << QPointF(0, 0);
    QTest::newRow("=") << int(Qt::Key_Equal) << Qt::KeyboardModifiers() << 1.2 << QPointF(0, 0);
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1.2 << QPointF(0, 0);
    QTest::newRow("-") << int(Qt::Key_Minus) << Qt::KeyboardModifiers() << 1 / 1.2 << QPointF(0, 0);
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1 / 1.2
                              << QPointF(0, 0);
    QTest::newRow("left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << 1.0 << QPointF(-0.125, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << 1.0 << QPointF(0.125, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 1.0 << QPointF(0, 0.125);
    QTest::newRow("down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 1.0 << QPointF(0, -0.125);
  }

  void keysZoomAboutTheMiddleAndPan() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(double, zoom);
    QFETCH(QPointF, moved);
    CreateAndFocusCanvas();
    const double scale = ui_->canvas->pixelsPerMil();
    const QPointF centre = ViewCentre();
    const QPointF expected =
        centre + QPointF(moved.x() * ui_->canvas->width() / scale, moved.y() * ui_->canvas->height() / scale);
    PressInPreview(key, modifiers);
    QCOMPARE(ui_->canvas->pixelsPerMil(), scale * zoom);
    QVERIFY2((ViewCentre() - expected).manhattanLength() < 1e-9,
             qPrintable(QStringLiteral("%1, %2").arg(ViewCentre().x()).arg(ViewCentre().y())));
    // The view stays where the keys left it as the window is resized.
    ui_->preview->resize(ui_->preview->size() + QSize(40, 30));
    QTRY_COMPARE(ui_->canvas->view().size, QSizeF(ui_->canvas->size()));
    QCOMPARE(ui_->canvas->pixelsPerMil(), scale * zoom);
  }

  void keysFitTheDrawingAgain_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("0") << int(Qt::Key_0) << Qt::KeyboardModifiers();
    QTest::newRow("keypad 0") << int(Qt::Key_0) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers();
  }

  void keysFitTheDrawingAgain() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    CreateAndFocusCanvas();
    const double fitted = ui_->canvas->pixelsPerMil();
    const QPointF middle = ViewCentre();
    PressInPreview(Qt::Key_Plus, Qt::NoModifier);
    PressInPreview(Qt::Key_Right, Qt::NoModifier);
    QVERIFY(ui_->canvas->pixelsPerMil() > fitted);
    PressInPreview(key, modifiers);
    QCOMPARE(ui_->canvas->pixelsPerMil(), fitted);
    QCOMPARE(ViewCentre(), middle);
    QCOMPARE(ViewCentre(), QPointF(1250, 1250));
  }

  // The same board again, as after Add to Board or its undo, keeps the view;
  // another board is fitted, as the first was.
  void aBoardShownAgainKeepsTheView_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the same board") << "board.pcb" << true;
    QTest::newRow("another board") << "other.pcb" << false;
  }

  void aBoardShownAgainKeepsTheView() {
    QFETCH(QString, name);
    QFETCH(bool, kept);
    CreateAndFocusCanvas();
    ui_->preview->showBoard(SquareBoard(3000), QStringLiteral("board.pcb"));
    QCOMPARE(ViewCentre(), QPointF(1500, 1500));
    const double fitted = ui_->canvas->pixelsPerMil();
    PressInPreview(Qt::Key_Plus, Qt::NoModifier);
    PressInPreview(Qt::Key_Right, Qt::NoModifier);
    const double zoomed = ui_->canvas->pixelsPerMil();
    const QPointF zoomedCentre = ViewCentre();
    QVERIFY(zoomed > fitted);

    ui_->preview->showBoard(SquareBoard(4000), name);
    QVERIFY(ui_->summary->text().endsWith(QStringLiteral(" over ") + name));
    if (kept) {
      QCOMPARE(ui_->canvas->pixelsPerMil(), zoomed);
      QCOMPARE(ViewCentre(), zoomedCentre);
    } else {
      QVERIFY(ui_->canvas->pixelsPerMil() < fitted);
      QCOMPARE(ViewCentre(), QPointF(2000, 2000));
    }
  }

  // An arc far out along X: the grid steps stay above the coordinates'
  // precision and the labels are written in full.
  void hugeCoordinatesThroughTheFields() {
    OpenPreview(*ui_);
    CreateArc(*ui_, {"1000000000000000000", "0", "0", "90", "1", "8", "10"});
    QTRY_COMPARE(ui_->preview->reading().tracks.size(), std::size_t{9});
    ExpectReadableGrid();
    QVERIFY(ui_->canvas->columnLabels().size() >= 2);
    for (const QString& label : ui_->canvas->columnLabels()) QVERIFY2(label.size() >= 18, qPrintable(label));
    const QPointF start = ui_->canvas->screenPointOf({1000000000000000000.0L, 1});
    QVERIFY(QRectF(ui_->canvas->rect()).contains(start));
  }

  void coordinatesAtTheLimitsTypedIntoTheCodeWindow_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("highest")
        << "9223372036854775807 9223372036854775807 9223372036854775806 9223372036854775807 10 1 1";
    QTest::newRow("lowest")
        << "-9223372036854775808 -9223372036854775808 -9223372036854775807 -9223372036854775808 10 1 1";
    QTest::newRow("corner to corner")
        << "-9223372036854775808 -9223372036854775808 9223372036854775807 9223372036854775807 2147483647 1 1";
    QTest::newRow("far from the arc") << "9223372036854775807 0 9223372036854775807 0 10 1 1";
  }

  void coordinatesAtTheLimitsTypedIntoTheCodeWindow() {
    QFETCH(QString, line);
    OpenPreview(*ui_);
    ui_->codeEdit->setPlainText(QStringLiteral("PCB FILE 4\nFT\n") + line + QStringLiteral("\nENDPCB\n"));
    QTRY_COMPARE(ui_->preview->reading().tracks.size(), std::size_t{1});
    ui_->canvas->fitToContents();
    ExpectReadableGrid();
    QVERIFY(ui_->canvas->columnLabels().size() + ui_->canvas->rowLabels().size() >= 2);
    // Zoomed all the way in and all the way out, the grid holds.
    for (int notch : {120, -120}) {
      for (int i = 0; i < 400; ++i) {
        QWheelEvent wheel(QPointF(30, 40), QPointF(30, 40), {}, QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(ui_->canvas, &wheel);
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
    QCOMPARE(gridLabel(multiple, GridStep{factor, exponent}), label);
  }

  void gridLinesAreBoundedByCount() {
    QCOMPARE(gridLinesBetween(-1e30L, 1e30L, GridStep{1, 0}, 1000).size(), std::size_t{0});
    QCOMPARE(gridLinesBetween(0, NAN, GridStep{1, 0}, 1000).size(), std::size_t{0});
    QCOMPARE(gridLinesBetween(-0.5L, 2.5L, GridStep{1, 0}, 1000).size(), std::size_t{3});
    const std::vector<GridLine> far = gridLinesBetween(1e18L, 1e18L + 40, GridStep{2, 1}, 1000);
    QCOMPARE(far.size(), std::size_t{3});
    QCOMPARE(far[1].mils - far[0].mils, 20.0L);
    QCOMPARE(stepAtLeast(0.3L).factor, 5);
    QCOMPARE(stepAtLeast(0.3L).exponent, -1);
    QCOMPARE(stepAtLeast(100).factor, 1);
    QCOMPARE(stepAtLeast(100).exponent, 2);
  }

  void createFitsAgainAfterZooming() {
    OpenPreview(*ui_);
    CreateQuarterArc(*ui_);
    QTRY_VERIFY(ui_->preview->drawsTrueArc());
    const double fitted = ui_->canvas->pixelsPerMil();
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, 600), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui_->canvas, &wheel);
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QTRY_COMPARE(ui_->canvas->pixelsPerMil(), fitted);
  }
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"

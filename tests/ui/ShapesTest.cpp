// The shapes beside the arc, driven through the Shape window and the main
// window's fields: each Create fills the code window with the text the core
// makes of the same values; the preview draws a ring's vias; a click on a
// board's corner picks it, and Add to Board rounds it, trimming its two
// tracks, in a board pcb-rnd made and reads back; Undo restores its bytes.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "autotrax/model/PcbGrammar.hpp"
#include "codewindow/CodeText.hpp"
#include "interop/PcbRndBoards.hpp"
#include "interop/PcbRndImport.hpp"
#include "mainwindow/MainWindow.hpp"
#include "operations/ShapeText.hpp"
#include "pcb/Layers.hpp"
#include "preview/LayerColours.hpp"
#include "preview/PreviewCanvas.hpp"
#include "shapewindow/ShapeDock.hpp"
#include "support/BoardSteps.hpp"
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

// Centre (1000, 1000), 0 to 90 degrees, radius 500, 8 points, width 10, on Top.
const QStringList kArcFields{"1000", "1000", "0", "90", "500", "8", "10"};

const ArcParameters kArcOfFields{1000, 1000, 0, 90, 500, 8, 10, kTopLayer};

// The shape's text as the code window holds it.
std::string made(const ShapeRequest& shape) {
  Request request{shape, {}};
  request.output.lineEnd = "\n";
  std::string text;
  MakeShapeText(request, [&text](std::string_view chunk) { text.append(chunk); });
  return text;
}

// A square corner at (3500, 3000), its legs down to (3500, 2000) and right to
// (4500, 3000): an arc of radius 200 meets them at (3500, 2800) and (3700, 3000).
const std::string kLegs = "FT\r\n3500 3000 3500 2000 12 1 1\r\nFT\r\n4500 3000 3500 3000 12 1 1\r\n";
const std::string kTrimmedLegs = "FT\r\n3500 2800 3500 2000 12 1 1\r\nFT\r\n4500 3000 3700 3000 12 1 1\r\n";

}  // namespace

class ShapesTest : public WindowTest {
  Q_OBJECT

 private:
  QComboBox* choice_ = nullptr;

  QLineEdit* field(const char* name) const { return Find<QLineEdit>(ui_->window, name); }

  // The shape chosen from the keyboard, as far down the list as it stands.
  void choose(ShapeKind shape) {
    ChooseMenuItem(ui_->window, ui_->viewMenu, Find<QAction>(ui_->window, "shapeAction"));
    choice_->setFocus();
    QTest::keyClick(choice_, Qt::Key_Home);
    for (int i = 0; i < static_cast<int>(shape); ++i) QTest::keyClick(choice_, Qt::Key_Down);
    QCOMPARE(static_cast<int>(Find<ShapeDock>(ui_->window, "shapeDock")->shape()), static_cast<int>(shape));
  }

  // Two and a half turns round the arc's centre on layers 1 and 6, created
  // from the fields; the request that makes the same coil.
  CoilParameters createTwoLayerCoil() {
    choose(ShapeKind::Coil);
    TypeInto(field("turnsEdit"), "2.5");
    TypeInto(field("pitchEdit"), "30");
    TypeInto(field("layersEdit"), "1,6");
    TypeInto(field("viaEdit"), "24:12");
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    return {1000, 1000, 0, 500, 30, 2.5L, 8, 10, {1, 6}, {24, 12}};
  }

  std::string codeWindowBytes() const { return codeTextBytes(ui_->codeEdit->toPlainText()); }

 private slots:
  void init() {
    startProgram();
    choice_ = Find<QComboBox>(ui_->window, "shapeChoice");
  }

  void eachShapeCreatesTheCoresText() {
    FillInFields(*ui_, kArcFields);

    choose(ShapeKind::ViaRing);
    TypeInto(field("viaEdit"), "24:12");
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    RingShape vias{kArcOfFields, ViaSize{24, 12}, std::nullopt, false};
    QCOMPARE(codeWindowBytes(), made(vias));
    // A ring without its tracks speaks of its vias, not of chords.
    QVERIFY2(ui_->statusLine->text().startsWith("9 vias on the arc's points. Neighbours stand "),
             qPrintable(ui_->statusLine->text()));
    QVERIFY2(!ui_->statusLine->text().contains("chords"), qPrintable(ui_->statusLine->text()));
    OpenPreview(*ui_);
    QTRY_COMPARE(ui_->summary->text(), QStringLiteral("9 vias drawn"));

    choose(ShapeKind::PadRing);
    TypeInto(field("padXSizeEdit"), "60");
    TypeInto(field("padYSizeEdit"), "40");
    auto* padShape = Find<QComboBox>(ui_->window, "padShapeCombo");
    padShape->setFocus();
    QTest::keyClick(padShape, Qt::Key_Down);
    TypeInto(field("padDrillEdit"), "0");
    QTest::mouseClick(Find<QCheckBox>(ui_->window, "tracksCheck"), Qt::LeftButton);
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    RingShape pads{kArcOfFields, std::nullopt, PadSize{60, 40, 2, 0}, true};
    QCOMPARE(codeWindowBytes(), made(pads));

    const CoilParameters coil = createTwoLayerCoil();
    QCOMPARE(codeWindowBytes(), made(coil));
    QVERIFY2(
        ui_->statusLine->text().contains("Coil ends: inner at 1000 1500 on layer 1; inner at 1000 1500 on layer 6."),
        qPrintable(ui_->statusLine->text()));
    // One layer: the inductance, told as an estimate.
    TypeInto(field("layersEdit"), "1");
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY2(ui_->statusLine->text().contains("an estimate"), qPrintable(ui_->statusLine->text()));

    choose(ShapeKind::Corner);
    TypeInto(field("cornerEdit"), "1000:1000");
    TypeInto(field("fromEdit"), "1000:2000");
    TypeInto(field("toEdit"), "2000:1000");
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    CornerShape corner{{{1000, 1000}, {1000, 2000}, {2000, 1000}, 500}, kArcOfFields, true};
    QCOMPARE(codeWindowBytes(), made(corner));
    QVERIFY(ShownErrors().empty());

    // A corner whose legs are too short for its radius is told, the field named.
    TypeInto(field("fromEdit"), "1000:1100");
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QVERIFY2(ShownErrors().front().message.startsWith("From: "), qPrintable(ShownErrors().front().message));
  }

  // Pads need a footprint in KiCad; the ring of vias goes as KiCad vias, and
  // a coil as its segments and the via between its layers, centred for a paste.
  // Closing the Shape window leaves the Arc form making arcs.
  void closedShapeWindowMakesTheArc() {
    CreateArc(*ui_, kArcFields);
    const std::string arc = codeWindowBytes();
    choose(ShapeKind::ViaRing);
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY(codeWindowBytes() != arc);
    Find<ShapeDock>(ui_->window, "shapeDock")->close();
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QCOMPARE(codeWindowBytes(), arc);
  }

  void kiCadTakesViasAndCoilsAndRefusesPads() {
    FillInFields(*ui_, kArcFields);
    choose(ShapeKind::PadRing);
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QVERIFY2(ShownErrors().front().message.contains("footprint"), qPrintable(ShownErrors().front().message));
    choose(ShapeKind::ViaRing);
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QVERIFY(QApplication::clipboard()->text().contains("(via (at "));
    QVERIFY2(ui_->statusLine->text().startsWith("Copied the last Create's shape as a KiCad board."),
             qPrintable(ui_->statusLine->text()));

    Request coil{createTwoLayerCoil(), {}};
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    coil.output.format = OutputFormat::KiCad;
    coil.output.kicad.placement = KiCadPlacement::CentredOnOrigin;
    std::string board;
    MakeShapeText(coil, [&board](std::string_view chunk) { board.append(chunk); });
    QVERIFY(board.find("(segment") != std::string::npos && board.find("(via (at ") != std::string::npos);
    QCOMPARE(QApplication::clipboard()->text().toStdString(), board);
  }

  // A via of diameter 60 with no drill, filled in the Multi layer's colour
  // right at its centre, as the board's vias are.
  void previewDrawsARingsVias() {
    FillInFields(*ui_, kArcFields);
    choose(ShapeKind::ViaRing);
    TypeInto(field("viaEdit"), "60:0");
    OpenPreview(*ui_);
    QSignalSpy painted(ui_->canvas, &PreviewCanvas::painted);
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY(painted.wait());
    const QImage image = ui_->canvas->grab().toImage();
    const QPoint centre = ui_->canvas->screenPointOf({1000, 1500}).toPoint();
    const QColor drawn = image.pixelColor(centre * image.devicePixelRatio());
    const QColor via = layerColour(kMultiLayer);
    const QColor background = previewBackground();
    const auto blended = [](int over, int under) { return (180 * over + 75 * under) / 255; };
    QVERIFY2(std::abs(drawn.red() - blended(via.red(), background.red())) < 24 &&
                 std::abs(drawn.green() - blended(via.green(), background.green())) < 24 &&
                 std::abs(drawn.blue() - blended(via.blue(), background.blue())) < 24,
             qPrintable(drawn.name()));
  }

  void clickedCornerIsRoundedIntoTheBoardAndUndone() {
    QVERIFY2(kelvane::testing_support::PcbRndAvailable(), kelvane::testing_support::kPcbRndMissing);
    const TempDir dir;
    const std::string board = dir.File("board.pcb");
    QVERIFY(kelvane::testing_support::MakeBoardWithPcbRnd(kelvane::testing_support::TypicalBoard(), board));
    const std::string withLegs = kelvane::testing_support::InsertedBeforeClosing(ReadBytes(board), kLegs);
    WriteBytes(board, withLegs);
    ui_->window->openBoardFile(QString::fromStdString(board));
    QSignalSpy painted(ui_->canvas, &PreviewCanvas::painted);
    QVERIFY(painted.wait());
    QTest::mouseClick(ui_->canvas, Qt::LeftButton, {}, ui_->canvas->screenPointOf({3500, 3000}).toPoint());
    QCOMPARE(ui_->statusLine->text(), QString("Corner at 3500, 3000 between two tracks on 1 - Top"));
    QCOMPARE(choice_->currentText(), QString("Rounded corner"));
    // The legs' width is the arc's, and another one typed is told.
    QCOMPARE(ui_->widthEdit->text(), QStringLiteral("12"));
    FillInFields(*ui_, {"0", "0", "0", "0", "200", "8", "8"});
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY2(ui_->statusLine->text().contains("The legs are 12 mil wide, the arc 8 mil, as Line Width says."),
             qPrintable(ui_->statusLine->text()));
    FillInFields(*ui_, {"0", "0", "0", "0", "200", "8", "12"});
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
    QVERIFY2(!ui_->statusLine->text().contains("The legs are"), qPrintable(ui_->statusLine->text()));
    const CornerShape corner{
        {{3500, 3000}, {3500, 2000}, {4500, 3000}, 200}, {0, 0, 0, 0, 200, 8, 12, kTopLayer}, true};
    QCOMPARE(codeWindowBytes(), made(corner));

    AddToBoard(*ui_, QString::fromStdString(board), Answer::Yes);
    QVERIFY2(ShownErrors().empty(), qPrintable(ShownErrors().front().message));
    Request records{ArcOfCorner(corner), {}};
    records.output.parts = PcbTextParts::RecordsOnly;
    std::string arcRecords;
    MakeShapeText(records, [&arcRecords](std::string_view chunk) { arcRecords.append(chunk); });
    std::string expected = withLegs;
    expected.replace(expected.find(kLegs), kLegs.size(), kTrimmedLegs);
    expected = kelvane::testing_support::InsertedBeforeClosing(expected, arcRecords);
    QCOMPARE(ReadBytes(board), expected);
    const kelvane::testing_support::PcbRndImport imported =
        kelvane::testing_support::ImportWithPcbRnd(board, dir.path().string());
    QVERIFY2(imported.ran, imported.log.c_str());
    const auto runs = [&imported](double x1, double y1, double x2, double y2) {
      return std::count_if(imported.tracks.begin(), imported.tracks.end(), [&](const auto& track) {
        return std::fabs(track.x1 - x1) + std::fabs(track.y1 - y1) + std::fabs(track.x2 - x2) +
                   std::fabs(track.y2 - y2) <
               0.01;
      });
    };
    QCOMPARE(runs(3500, 2800, 3500, 2000), 1);
    QCOMPARE(runs(4500, 3000, 3700, 3000), 1);

    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->undoAddAction);
    QCOMPARE(ReadBytes(board), withLegs);
  }
};

QTEST_MAIN(ShapesTest)
#include "ShapesTest.moc"

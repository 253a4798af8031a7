// The coil made in the window, driven by keys and clicks: a square coil on
// four layers in an order of the user's makes the core's text, and the
// status line's two lines tell its length and its ends; what the reading or
// the layout refuses marks its field and says why; the preview marks the
// ends where the core put them; the target inductance takes the place of
// the turns; every coil field is reached by Tab and by its label's key.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "codewindow/CodeText.hpp"
#include "mainwindow/StatusLine.hpp"
#include "operations/ShapeText.hpp"
#include "preview/EndMarkPainter.hpp"
#include "preview/PreviewCanvas.hpp"
#include "shapewindow/ShapeDock.hpp"
#include "support/ShapeSteps.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane;
using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

// The coil's centre (1000, 1000), its first turn 300 from it, 8 points, width 10.
const QStringList kArcFields{"1000", "1000", "0", "0", "300", "8", "10"};

// The fields' values, the Shape window's by their names, ticked and chosen
// as the user does.
struct CoilValues {
  std::vector<std::pair<const char*, QString>> fields;
  std::vector<std::pair<const char*, int>> choices;
  std::vector<int> layers;
};

}  // namespace

Q_DECLARE_METATYPE(CoilValues)

class CoilWindowTest : public WindowTest {
  Q_OBJECT

 private:
  QLineEdit* field(const char* name) const { return Find<QLineEdit>(ui_->window, name); }

  void create(const CoilValues& values) {
    FillInFields(*ui_, kArcFields);
    ChooseShape(*ui_, ShapeKind::Coil);
    ChooseCoilLayers(*ui_, values.layers);
    for (const auto& [name, index] : values.choices) ChooseItem(Find<QComboBox>(ui_->window, name), index);
    for (const auto& [name, text] : values.fields) TypeInto(field(name), text);
    QTest::mouseClick(ui_->createButton, Qt::LeftButton);
  }

  // Three square turns on layers 6, 1, 3 and 2 in that order, both ends
  // outside; the request that makes the same coil.
  CoilParameters createSquareCoil() {
    create({{{"turnsEdit", "3"}, {"pitchEdit", "20"}, {"viaEdit", "24:12"}}, {{"outlineCombo", 1}}, {6, 1, 3, 2}});
    CoilParameters coil;
    coil.centreX = coil.centreY = 1000;
    coil.innerRadius = 300;
    coil.pitch = 20;
    coil.turns = 3;
    coil.pointsPerTurn = 8;
    coil.width = 10;
    coil.layers = {6, 1, 3, 2};
    coil.via = {24, 12};
    coil.outline = CoilOutline::Square;
    return coil;
  }

  static MadeShape made(const CoilParameters& coil, std::string* text) {
    Request request{coil, {}};
    request.output.lineEnd = "\n";
    return MakeShapeText(request, [text](std::string_view chunk) { text->append(chunk); });
  }

  // Whether a ring's radius above, below, left and right of the point lies
  // a near white pixel, as only an end's mark has: the lightest within a
  // pixel of each, as the ring's stroke is smoothed.
  bool ringedAt(const QImage& image, const BoardPoint& at) const {
    const QPointF centre = ui_->canvas->screenPointOf(MilPointOf(at));
    const auto lightest = [&image](QPointF point) {
      int most = 0;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const QColor pixel = image.pixelColor((point * image.devicePixelRatio()).toPoint() + QPoint(dx, dy));
          most = std::max(most, std::min({pixel.red(), pixel.green(), pixel.blue()}));
        }
      }
      return most;
    };
    for (const QPointF offset : {QPointF(kEndMarkRadius, 0), QPointF(-kEndMarkRadius, 0), QPointF(0, kEndMarkRadius),
                                 QPointF(0, -kEndMarkRadius)}) {
      if (lightest(centre + offset) < 230) return false;
    }
    return true;
  }

 private slots:
  void init() { startProgram(); }
  void cleanup() { stopProgram(); }

  // The layers in the order ticked, and what the status line's two lines
  // show at the window's own size: the length and resistance, then the ends.
  // Both ends outside, a few pixels apart above the centre as a two-layer
  // coil's are: their words side by side, each on its own ring's side. Ends
  // far apart keep their words beyond their rings, away from the centre.
  void endWordsNeverOverlap() {
    const auto [start, end] = coilEndWordBoxes({100, 20}, {116, 20}, {108, 120}, {30, 12}, {22, 12});
    QVERIFY(!start.intersects(end));
    QVERIFY(start.center().x() < 100 && end.center().x() > 116);
    const auto [left, right] = coilEndWordBoxes({20, 100}, {200, 100}, {110, 100}, {30, 12}, {22, 12});
    QVERIFY(left.right() < 20 && right.left() > 200);
    QCOMPARE(left.center().y(), 100.0);
  }

  void squareCoilOnFourLayersIsTold() {
    const CoilParameters coil = createSquareCoil();
    QCOMPARE(ShownErrors().size(), std::size_t{0});
    std::string expected;
    const CoilFigures figures = *made(coil, &expected).coil;
    QCOMPARE(codeTextBytes(ui_->codeEdit->toPlainText()), expected);
    const auto end = [](const QString& where, const CoilEndFigure& figure) {
      return QString("%1 at %2 %3 on layer %4").arg(where).arg(figure.at.x).arg(figure.at.y).arg(figure.layer);
    };
    QCOMPARE(figures.start.layer, 6);
    QCOMPARE(figures.finish.layer, 2);
    const QString ends = QString("Coil ends: %1; %2.").arg(end("outer", figures.start), end("outer", figures.finish));
    const QString status = ui_->statusLine->text();
    QVERIFY2(status.startsWith("Coil track length: "), qPrintable(status));
    QVERIFY2(status.contains(ends), qPrintable(status));
    const QString shown = qobject_cast<StatusLine*>(ui_->statusLine)->shownLines().join(u' ');
    QVERIFY2(shown.contains(", resistance ") && shown.contains("Coil ends: outer at "), qPrintable(shown));
  }

  // True Arcs on: a round coil's spiral is segments still, and the copy
  // says so; a square one's rounded corners are arcs.
  void aRoundCoilWithTrueArcsIsToldItStaysSegments() {
    ui_->kiCadArcsAction->setChecked(true);
    create({{{"turnsEdit", "3"}, {"pitchEdit", "20"}}, {}, {1}});
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    const QString round = QApplication::clipboard()->text();
    QVERIFY(round.contains(QStringLiteral("(segment")) && !round.contains(QStringLiteral("(arc")));
    const QString note = QStringLiteral(" A round coil's spiral follows no circle, so it is written as segments.");
    QVERIFY2(ui_->statusLine->text().contains(note), qPrintable(ui_->statusLine->text()));

    create({{{"roundingEdit", "20"}}, {{"outlineCombo", 1}}, {1}});
    ChooseMenuItem(ui_->window, ui_->editMenu, ui_->copyForKiCadAction);
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("(arc")));
    QVERIFY2(!ui_->statusLine->text().contains(note), qPrintable(ui_->statusLine->text()));
    ui_->kiCadArcsAction->setChecked(false);  // a setting kept for the tests after
  }

  // The reading's refusals and the layout's alike.
  void refusedCoilMarksItsField_data() {
    QTest::addColumn<CoilValues>("values");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("message");
    QTest::newRow("no room for the via inside")
        << CoilValues{{{"radiusEdit", "30"}, {"viaEdit", "60:30"}}, {}, {1, 6}} << "radiusEdit"
        << "Radius 1/1000s: no room inside the innermost turn for a via of 60";
    QTest::newRow("rectangle of no height")
        << CoilValues{{{"halfHeightEdit", "0"}}, {{"outlineCombo", 2}}, {1}} << "halfHeightEdit"
        << "Half height: a rectangle coil's half height is more than 0.";
    QTest::newRow("corners rounded beyond the sides")
        << CoilValues{{{"roundingEdit", "900"}}, {{"outlineCombo", 4}}, {1}} << "roundingEdit"
        << "Corner radius: a corner's radius is at most";
    QTest::newRow("no unit of inductance")
        << CoilValues{{{"inductanceEdit", "4.7"}, {"outerEdit", "900"}}, {}, {1}} << "inductanceEdit"
        << "Target inductance: \"4.7\" is not an inductance: a number with nH, uH or mH.";
    QTest::newRow("a target with no outer radius") << CoilValues{{{"inductanceEdit", "4.7µH"}}, {}, {1}} << "outerEdit"
                                                   << "Outer radius: missing: a target inductance needs";
  }
  void refusedCoilMarksItsField() {
    QFETCH(CoilValues, values);
    QFETCH(QString, marked);
    QFETCH(QString, message);
    create(values);
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QVERIFY2(ShownErrors().front().message.startsWith(message), qPrintable(ShownErrors().front().message));
    QVERIFY(field(qPrintable(marked))->property("fieldWarning").toBool());
    QVERIFY(!field("turnsEdit")->property("fieldWarning").toBool());
  }

  // A ring round each end where the core's figures put it, while the code
  // window holds the coil's text; an edit takes the marks away.
  void previewMarksTheEnds() {
    OpenPreview(*ui_);
    QSignalSpy painted(ui_->canvas, &PreviewCanvas::painted);
    const CoilParameters coil = createSquareCoil();
    QVERIFY(painted.wait());
    std::string text;
    const CoilFigures figures = *made(coil, &text).coil;
    QImage image = ui_->canvas->grab().toImage();
    QVERIFY(ringedAt(image, figures.start.at));
    QVERIFY(ringedAt(image, figures.finish.at));
    ui_->codeEdit->moveCursor(QTextCursor::End);
    QTest::keyClick(ui_->codeEdit, Qt::Key_Return);
    QVERIFY(painted.wait());
    image = ui_->canvas->grab().toImage();
    QVERIFY(!ringedAt(image, figures.start.at));
    QVERIFY(!ringedAt(image, figures.finish.at));
  }

  // Turns or a target, never both: the one not in use cannot be typed into.
  void targetInductanceTakesThePlaceOfTurns() {
    ChooseShape(*ui_, ShapeKind::Coil);
    QVERIFY(field("turnsEdit")->isEnabled());
    QVERIFY(!field("outerEdit")->isEnabled());
    TypeInto(field("inductanceEdit"), "330nH");
    QVERIFY(!field("turnsEdit")->isEnabled());
    QVERIFY(field("outerEdit")->isEnabled());
    QVERIFY(field("turnsEdit")->toolTip().startsWith("Not used"));
    TypeInto(field("inductanceEdit"), "");
    QVERIFY(field("turnsEdit")->isEnabled());
    // The ends with an even number of layers only.
    auto* ends = Find<QComboBox>(ui_->window, "endsCombo");
    QVERIFY(!ends->isEnabled());
    ChooseCoilLayers(*ui_, {1, 6});
    QVERIFY(ends->isEnabled());
  }

  // Tab from the shape's choice visits every coil field shown, and each
  // label's key reaches its own, clear of the main window's keys, which work
  // here too.
  void everyCoilFieldIsReachedFromTheKeyboard() {
    ChooseShape(*ui_, ShapeKind::Coil);
    ChooseItem(Find<QComboBox>(ui_->window, "outlineCombo"), 2);
    ChooseCoilLayers(*ui_, {1, 6});
    TypeInto(field("inductanceEdit"), "1uH");
    auto* dock = Find<ShapeDock>(ui_->window, "shapeDock");
    dock->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dock);
    auto* choice = Find<QComboBox>(ui_->window, "shapeChoice");
    choice->setFocus();
    QSet<QWidget*> visited;
    for (int i = 0; i < 40 && !visited.contains(dock->focusWidget()); ++i) {
      visited << dock->focusWidget();
      QTest::keyClick(dock->focusWidget(), Qt::Key_Tab);
    }
    QSet<QChar> keys;
    for (const char* name : {"outlineCombo", "halfHeightEdit", "roundingEdit", "inductanceEdit", "outerEdit",
                             "pitchEdit", "layerList", "endsCombo", "copperEdit", "boardThicknessEdit"}) {
      auto* widget = Find<QWidget>(ui_->window, name);
      QVERIFY2(visited.contains(widget), name);
      const auto labels = dock->findChildren<QLabel*>();
      const auto label = std::ranges::find(labels, widget, &QLabel::buddy);
      QVERIFY2(label != labels.end(), name);
      const QString text = (*label)->text();
      const qsizetype mnemonic = text.indexOf(u'&');
      QVERIFY2(mnemonic >= 0, qPrintable(text));
      const QChar key = text.at(mnemonic + 1).toLower();
      QVERIFY2(!keys.contains(key), qPrintable(text));
      keys << key;
      choice->setFocus();
      QTest::keyClick(choice, static_cast<Qt::Key>(Qt::Key_A + (key.unicode() - u'a')), Qt::AltModifier);
      QCOMPARE(dock->focusWidget(), widget);
    }
  }
};

QTEST_MAIN(CoilWindowTest)
#include "CoilWindowTest.moc"

// What the main window tells stays readable: a field marked as not read in
// full, in a light palette and a dark one, and the status line, which holds
// two lines at most and never pushes the fields out of view.

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "look/MarkedField.hpp"
#include "mainwindow/MainWindow.hpp"
#include "mainwindow/StatusLine.hpp"
#include "support/UiTestSupport.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

// A dark palette as dark desktop themes have it.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(45, 45, 48);
  const QColor base(30, 30, 30);
  const QColor text(230, 230, 230);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
  return dark;
}

}  // namespace

class ReadabilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<Program> ui_;
  QPalette lightPalette_;

  void StartWith(const QPalette& palette) {
    QApplication::setPalette(palette);
    window_ = StartProgram();
    ui_ = std::make_unique<Program>(window_.get());
  }

 private slots:
  void initTestCase() {
    RecordErrorsInsteadOfShowing();
    lightPalette_ = QApplication::palette();
  }

  void init() { ShownErrors().clear(); }

  void cleanup() {
    ui_.reset();
    window_.reset();
    QApplication::setPalette(lightPalette_);
  }

  void markedFieldReadsInEitherPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }

  // Its text against its background at least 4.5 : 1, both the palette's
  // own or drawn from it, and the background redder than an unmarked one's.
  void markedFieldReadsInEitherPalette() {
    QFETCH(bool, dark);
    StartWith(dark ? DarkPalette() : lightPalette_);
    TypeInto(ui_->layerCombo->lineEdit(), QStringLiteral("Top"));
    CreateArc(*ui_, {"1000", "1000", "0", "90", "5OO", "8", "10"});
    for (QWidget* marked : {static_cast<QWidget*>(ui_->radiusEdit), static_cast<QWidget*>(ui_->layerCombo)}) {
      QVERIFY(marked->property("fieldWarning").toBool());
      const QColor base = marked->palette().color(QPalette::Base);
      const QColor text = marked->palette().color(QPalette::Text);
      const QColor unmarked = ui_->xOffsetEdit->palette().color(QPalette::Base);
      QCOMPARE(text, QApplication::palette().color(QPalette::Text));
      QVERIFY2(contrastRatio(text, base) >= 4.5, qPrintable(QString::number(contrastRatio(text, base))));
      QVERIFY(base != unmarked);
      QVERIFY(base.red() - base.green() > unmarked.red() - unmarked.green());
    }
    QCOMPARE(ui_->xOffsetEdit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  }

  // As the light palette always had it.
  void markedFieldOnWhiteIsTheDesignedPink() {
    QPalette white;
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    QCOMPARE(markedFieldBase(white), QColor(255, 214, 214));
  }

  // Where the palette's text is too faint for the usual red, less red keeps
  // the contrast, down to the palette's own background.
  void markedFieldGivesWayToContrast_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("grey on white") << QColor(Qt::white) << QColor(110, 110, 110);
    QTest::newRow("grey on black") << QColor(Qt::black) << QColor(120, 120, 120);
    QTest::newRow("white on black") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("too faint at all") << QColor(Qt::white) << QColor(200, 200, 200);
  }

  void markedFieldGivesWayToContrast() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    const QColor marked = markedFieldBase(palette);
    QVERIFY(contrastRatio(marked, text) >= 4.5 || marked == base);
  }

  void contrastRatios_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::newRow("grey 118 on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
  }

  void contrastRatios() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    const double measured = contrastRatio(first, second);
    QVERIFY2(qAbs(measured - ratio) < 0.01, qPrintable(QString::number(measured)));
    QCOMPARE(contrastRatio(second, first), contrastRatio(first, second));
  }

  // Layer 0, a width of 0 and tracks of no length: three warnings, then the
  // chords' figures, more than two lines hold.
  void longStatusKeepsTheFieldsInView() {
    StartWith(lightPalette_);
    TypeInto(ui_->layerCombo->lineEdit(), QStringLiteral("0 - Select one"));
    CreateArc(*ui_, {"1000", "1000", "0", "90", "1", "8", "0"});
    const QString whole = ui_->statusLine->text();
    QVERIFY2(whole.contains(QStringLiteral("names no layer")) && whole.contains(QStringLiteral("width of 0")) &&
                 whole.contains(QStringLiteral("zero length")),
             qPrintable(whole));
    auto* line = qobject_cast<StatusLine*>(ui_->statusLine);
    QVERIFY(line != nullptr);
    // Once the window is laid out for the new text.
    QTRY_COMPARE(line->height(), line->minimumSizeHint().height());
    QVERIFY(line->height() <=
            2 * line->fontMetrics().lineSpacing() + line->contentsMargins().top() + line->contentsMargins().bottom());
    for (QWidget* field : {static_cast<QWidget*>(ui_->widthEdit), static_cast<QWidget*>(ui_->layerCombo)}) {
      QCOMPARE(field->visibleRegion().boundingRect(), field->rect());
    }
    QCOMPARE(ui_->codeEdit->visibleRegion().boundingRect(), ui_->codeEdit->rect());
    QCOMPARE(line->shownLines().size(), StatusLine::kMostLines);
    QVERIFY(line->shownLines().constLast().endsWith(QChar(0x2026)));
    QVERIFY(line->isCutShort());
  }

  // The tooltip shows the whole of a text cut short, and nothing for one
  // shown whole.
  void tooltipHoldsWhatIsCutShort() {
    StartWith(lightPalette_);
    TypeInto(ui_->layerCombo->lineEdit(), QStringLiteral("0 - Select one"));
    CreateArc(*ui_, {"1000", "1000", "0", "90", "1", "8", "0"});
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), ui_->statusLine->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ui_->statusLine, &hover);
    QTRY_COMPARE(QToolTip::text(), ui_->statusLine->text());
    QToolTip::hideText();
    CreateQuarterArc(*ui_);
    const auto* line = qobject_cast<StatusLine*>(ui_->statusLine);
    QVERIFY(!line->isCutShort());
    QCOMPARE(line->shownLines().join(' '), ui_->statusLine->text());
    QApplication::sendEvent(ui_->statusLine, &hover);
    QTRY_COMPARE(QToolTip::text(), QString());
  }
};

QTEST_MAIN(ReadabilityTest)
#include "ReadabilityTest.moc"

// View > Units: millimetres in the fields make the same tracks as the mils
// they stand for, the labels and prompts say the unit, the status line's
// figures are in it, and the choice is kept for the next start.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <memory>

#include "mainwindow/MainWindow.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

class UnitsTest : public WindowTest {
  Q_OBJECT

 private:
  void ChooseUnit(const char* actionName) {
    auto* units = Find<QMenu>(ui_->window, "unitsMenu");
    ChooseSubmenuItem(ui_->window, ui_->viewMenu, units, Find<QAction>(ui_->window, actionName));
  }

  QString CodeTextOf(const QStringList& fields) {
    CreateArc(*ui_, fields);
    return ui_->codeEdit->toPlainText();
  }

  QStringList LengthLabels() const {
    return {ui_->xOffsetLabel->text(), ui_->yOffsetLabel->text(), ui_->radiusLabel->text(), ui_->widthLabel->text()};
  }
  QStringList LengthFields() const {
    return {ui_->xOffsetEdit->text(), ui_->yOffsetEdit->text(), ui_->radiusEdit->text(), ui_->widthEdit->text()};
  }

 private slots:
  void init() {
    QSettings().clear();
    startProgram();
  }

  // X, Y, start, end, radius, points, width: the millimetre rows are the mil
  // rows' lengths times 25.4, angles and points as they were.
  void millimetresMakeTheSameTracksAsTheirMils_data() {
    QTest::addColumn<QStringList>("mils");
    QTest::addColumn<QStringList>("millimetres");
    QTest::newRow("quarter arc") << QStringList{"1000", "1000", "0", "90", "500", "2", "10"}
                                 << QStringList{"25.4", "25.4", "0", "90", "12.7", "2", "0.254"};
    QTest::newRow("negative centre, fractions")
        << QStringList{"-2500", "312.5", "-15", "200", "1234.5", "17", "8"}
        << QStringList{"-63.5", "7.9375", "-15", "200", "31.3563", "17", "0.2032"};
    QTest::newRow("whole circle") << QStringList{"0", "0", "0", "360", "5000", "64", "25"}
                                  << QStringList{"0", "0", "0", "360", "127", "64", "0.635"};
  }

  void millimetresMakeTheSameTracksAsTheirMils() {
    QFETCH(QStringList, mils);
    QFETCH(QStringList, millimetres);
    const QString inMils = CodeTextOf(mils);
    ChooseUnit("millimetreAction");
    QCOMPARE(CodeTextOf(millimetres), inMils);
    QVERIFY(ShownErrors().empty());
  }

  void labelsAndPromptsSayTheUnitAndMilsStayAsTheyWere() {
    const QStringList milLabels = LengthLabels();
    const QStringList milPrompts = LengthFields();
    ChooseUnit("millimetreAction");
    QCOMPARE(LengthLabels(), (QStringList{"X Offset mm", "Y Offset mm", "Radius mm", "Line Width mm"}));
    QCOMPARE(LengthFields(),
             (QStringList{"X offset - in mm", "Y offset - in mm", "Radius - in mm", "Line Width in mm"}));
    // Every label still ends where it was laid out, left of its field.
    QCOMPARE(ui_->xOffsetLabel->geometry().right(), 93);
    QVERIFY(ui_->radiusLabel->geometry().left() >= 0);
    ChooseUnit("milAction");
    QCOMPARE(LengthLabels(), milLabels);
    QCOMPARE(LengthFields(), milPrompts);
  }

  // A number typed stays the same length; the Line Width in mils is whole,
  // as the format writes it.
  void numbersTypedAreConvertedWithTheUnit() {
    FillInFields(*ui_, {"1000", "-12.5", "0", "90", "500", "2", "12"});
    ChooseUnit("millimetreAction");
    QCOMPARE(LengthFields(), (QStringList{"25.4", "-0.3175", "12.7", "0.3048"}));
    TypeInto(ui_->widthEdit, QStringLiteral("0.3"));
    ChooseUnit("milAction");
    QCOMPARE(LengthFields(), (QStringList{"1000", "-12.5", "500", "12"}));
  }

  // The Shape window's lengths follow the unit as the Arc form's do.
  void shapeLengthsFollowTheUnit() {
    auto* via = Find<QLineEdit>(ui_->window, "viaEdit");
    auto* pitch = Find<QLineEdit>(ui_->window, "pitchEdit");
    const auto labelOf = [](const QLineEdit* field) {
      for (const QLabel* label : field->parentWidget()->findChildren<QLabel*>()) {
        if (label->buddy() == field) return label->text();
      }
      return QString();
    };
    QCOMPARE(via->text(), QStringLiteral("24:12"));
    QCOMPARE(labelOf(via), QStringLiteral("&Via diameter:drill (mil)"));
    ChooseUnit("millimetreAction");
    QCOMPARE(via->text(), QStringLiteral("0.6096:0.3048"));
    QCOMPARE(labelOf(via), QStringLiteral("&Via diameter:drill (mm)"));
    QCOMPARE(pitch->text(), QStringLiteral("0.508"));
    // The coil's board in its defaults, 35 um and 1.6 mm, exactly as given in each unit.
    auto* copper = Find<QLineEdit>(ui_->window, "copperEdit");
    auto* board = Find<QLineEdit>(ui_->window, "boardThicknessEdit");
    auto* halfHeight = Find<QLineEdit>(ui_->window, "halfHeightEdit");
    QCOMPARE(copper->text(), QStringLiteral("0.035"));
    QCOMPARE(board->text(), QStringLiteral("1.6"));
    QCOMPARE(halfHeight->text(), QStringLiteral("6.35"));
    QCOMPARE(labelOf(copper), QStringLiteral("Copper thic&kness (mm)"));
    ChooseUnit("milAction");
    QCOMPARE(via->text(), QStringLiteral("24:12"));
    QCOMPARE(pitch->text(), QStringLiteral("20"));
    QCOMPARE(halfHeight->text(), QStringLiteral("250"));
    QCOMPARE(copper->text().left(6), QStringLiteral("1.3779"));
    QCOMPARE(labelOf(board), QStringLiteral("&Board thickness (mil)"));
    ChooseUnit("millimetreAction");
    QCOMPARE(copper->text(), QStringLiteral("0.035"));
  }

  void statusFiguresAreInTheChosenUnit() {
    ChooseUnit("millimetreAction");
    CreateArc(*ui_, {"25.4", "25.4", "0", "90", "12.7", "2", "0.254"});
    const QString status = ui_->statusLine->text();
    QVERIFY2(status.contains(QStringLiteral("chords up to 0.9667 mm off the arc")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("points keep within 0.0254 mm (")), qPrintable(status));
    QVERIFY2(!status.contains(QStringLiteral(" mil")), qPrintable(status));
  }

  void theUnitIsKeptForTheNextStart() {
    ChooseUnit("millimetreAction");
    restartProgram();
    QCOMPARE(ui_->radiusLabel->text(), QStringLiteral("Radius mm"));
    QCOMPARE(ui_->radiusEdit->text(), QStringLiteral("Radius - in mm"));
    QVERIFY(Find<QAction>(ui_->window, "millimetreAction")->isChecked());
  }
};

QTEST_MAIN(UnitsTest)
#include "UnitsTest.moc"

// The main window driven through its real widgets: the layout, Create, the
// error box, the layer list, the warning line, the limit on N, Tab and Exit.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "UiTestSupport.hpp"
#include "ui/ApplicationForms.hpp"
#include "ui/ErrorBox.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

const QString kQuarterArcText = QStringLiteral(
    "PCB FILE 4\nFT\n1000 1500 1000 1500 10 1 1\nFT\n1354 1354 1000 1500 10 1 1\n"
    "FT\n1500 1000 1354 1354 10 1 1\nENDPCB\n");

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ApplicationForms> forms_;

  void ClickCreate() { QTest::mouseClick(Form1->Button1, Qt::LeftButton); }

 private slots:
  void initTestCase() { RecordErrorsInsteadOfShowing(); }

  void init() {
    ShownErrors().clear();
    forms_ = StartProgram();
  }

  void cleanup() { forms_.reset(); }

  void controlsSitWhereTheyWereLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Button1") << "Button1" << QRect(112, 16, 75, 25);
    QTest::newRow("Memo1") << "Memo1" << QRect(248, 56, 185, 193);
    QTest::newRow("Edit1") << "Edit1" << QRect(104, 60, 121, 21);
    QTest::newRow("Edit4") << "Edit4" << QRect(104, 130, 121, 21);
    QTest::newRow("Edit7") << "Edit7" << QRect(104, 224, 121, 21);
    QTest::newRow("ComboBox1") << "ComboBox1" << QRect(104, 200, 121, 21);
    QTest::newRow("Button3") << "Button3" << QRect(280, 16, 75, 25);
  }

  void controlsSitWhereTheyWereLaidOut() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* widget = Form1->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->parentWidget(), Form1->centralWidget());
  }

  void labelsShowWholeAndClearOfTheirFields() {
    const QList<QPair<QLabel*, QWidget*>> pairs{{Form1->Label1, Form1->Edit1}, {Form1->Label2, Form1->Edit2},
                                                {Form1->Label3, Form1->Edit3}, {Form1->Label4, Form1->Edit4},
                                                {Form1->Label5, Form1->Edit5}, {Form1->Label6, Form1->Edit6},
                                                {Form1->Label7, Form1->ComboBox1}, {Form1->Label8, Form1->Edit7}};
    for (const auto& [label, field] : pairs) {
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
      QVERIFY(label->geometry().left() >= 0);
      QVERIFY(label->geometry().right() < field->geometry().left());
    }
  }

  void startsAsLaidOut() {
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Create Kelvane"));
    QCOMPARE(Form1->Edit1->text(), QStringLiteral("X offset -in 1/1000s"));
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("Y offset - in 1/1000s"));
    QCOMPARE(Form1->Edit7->text(), QStringLiteral("Line Width in 1/1000s"));
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("\n"));
    QCOMPARE(Form1->ComboBox1->count(), 14);
    QCOMPARE(Form1->ComboBox1->itemText(0), QStringLiteral("0 - Select one"));
    QCOMPARE(Form1->ComboBox1->itemText(7), QStringLiteral("7 - Top Overlay"));
    QCOMPARE(Form1->ComboBox1->itemText(13), QStringLiteral("13 - Multi"));
    QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("1 - Top"));
    QCOMPARE(Form1->ComboBox1->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), Form1->Button1);
    QCOMPARE(Form1->frameGeometry().size(), QSize(487, 331));
    QCOMPARE(Form1->StatusLine->text(), QString());
  }

  void menusHoldTheirItemsInOrderWithoutShortcuts() {
    const QList<QAction*> bar = Form1->MainMenu1->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->menu(), Form1->File1);
    QCOMPARE(bar[1]->menu(), Form1->View1);
    QCOMPARE(bar[2]->menu(), Form1->Help1);
    QCOMPARE(Form1->View1->actions(), (QList<QAction*>{Form1->Preview1}));
    QCOMPARE(Form1->File1->title(), QStringLiteral("File"));
    QCOMPARE(Form1->File1->actions(), (QList<QAction*>{Form1->Create1, Form1->Exit1, Form1->Save1}));
    QCOMPARE(Form1->Help1->actions(), (QList<QAction*>{Form1->About1, Form1->Help2}));
    const QStringList texts{"Create", "Exit", "Save", "Preview", "About", "Help"};
    const QList<QAction*> items{Form1->Create1, Form1->Exit1,  Form1->Save1,
                                Form1->Preview1, Form1->About1, Form1->Help2};
    for (int i = 0; i < items.size(); ++i) {
      QCOMPARE(items[i]->text(), texts[i]);
      QVERIFY(items[i]->shortcut().isEmpty());
    }
  }

  void createWritesTheQuarterArc() {
    FillInFields(kQuarterArcFields);
    ClickCreate();
    QCOMPARE(Form1->Memo1->toPlainText(), kQuarterArcText);
    QVERIFY(ShownErrors().empty());
    QCOMPARE(Form1->Edit1->text(), QStringLiteral("1000"));
  }

  void createFromTheMenu() {
    FillInFields(kQuarterArcFields);
    ChooseMenuItem(Form1, Form1->File1, Form1->Create1);
    QCOMPARE(Form1->Memo1->toPlainText(), kQuarterArcText);
  }

  void createWithEveryPromptShowsTheErrorBox() {
    ClickCreate();
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("PCB FILE 4\n"));
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(ShownErrors()[0].title, ApplicationTitle(QCoreApplication::applicationFilePath()));
    // The window goes on working.
    FillInFields(kQuarterArcFields);
    ClickCreate();
    QCOMPARE(Form1->Memo1->toPlainText(), kQuarterArcText);
  }

  void errorMidArcKeepsTheTracksBefore() {
    FillInFields({"8.5e18", "0", "0", "90", "1e18", "2", "1"});
    ClickCreate();
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(Form1->Memo1->toPlainText().count(QStringLiteral("FT\n")), 2);
    QVERIFY(!Form1->Memo1->toPlainText().contains(QStringLiteral("ENDPCB")));
  }

  void createTwiceReplacesTextAndEdits() {
    FillInFields(kQuarterArcFields);
    ClickCreate();
    Form1->Memo1->setFocus();
    QTest::keyClicks(Form1->Memo1, QStringLiteral("an edit"));
    TypeInto(Form1->Edit6, QStringLiteral("-1"));
    ClickCreate();
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("PCB FILE 4\nENDPCB\n"));
  }

  void layerFollowsTheLayerText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("layerField");
    QTest::addColumn<bool>("warned");
    QTest::newRow("item") << "6 - Bottom" << "6" << false;
    QTest::newRow("last item") << "13 - Multi" << "13" << false;
    QTest::newRow("completed as typed") << "6" << "6" << false;
    QTest::newRow("no such item") << "Top" << "-1" << true;
    QTest::newRow("beyond the list") << "14" << "-1" << true;
    QTest::newRow("prompt item") << "0 - Select one" << "0" << true;
  }

  void layerFollowsTheLayerText() {
    QFETCH(QString, typed);
    QFETCH(QString, layerField);
    QFETCH(bool, warned);
    FillInFields({"0", "0", "0", "0", "0", "1", "5"});
    TypeInto(Form1->ComboBox1->lineEdit(), typed);
    ClickCreate();
    QCOMPARE(Form1->Memo1->toPlainText().split('\n').value(2), QStringLiteral("0 0 0 0 5 %1 1").arg(layerField));
    QCOMPARE(Form1->StatusLine->text().contains(QStringLiteral("Layer")), warned);
    QCOMPARE(Form1->ComboBox1->property("fieldWarning").toBool(), warned);
  }

  void layerPickedFromTheList() {
    FillInFields({"0", "0", "0", "0", "0", "1", "5"});
    Form1->ComboBox1->setFocus();
    for (int i = 0; i < 6; ++i) QTest::keyClick(Form1->ComboBox1, Qt::Key_Down);
    QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("7 - Top Overlay"));
    ClickCreate();
    QCOMPARE(Form1->Memo1->toPlainText().split('\n').value(2), QStringLiteral("0 0 0 0 5 7 1"));
  }

  void warningNamesFieldsNotReadInFullUntilTheNextGoodCreate() {
    FillInFields({"1000", "1000", "0", "90", "5OO", "8 ", "10"});
    ClickCreate();
    QVERIFY(Form1->StatusLine->text().startsWith(
        QStringLiteral("Not a number: Radius 1/1000s (read as 5), Number of points (read as 8). Step ")));
    QVERIFY(Form1->Edit5->property("fieldWarning").toBool());
    QVERIFY(Form1->Edit6->property("fieldWarning").toBool());
    QVERIFY(!Form1->Edit1->property("fieldWarning").toBool());
    QVERIFY(Form1->Edit5->palette().color(QPalette::Base) != Form1->Edit1->palette().color(QPalette::Base));
    FillInFields({"1000", "1000", "0", "90", "500", "8", "10"});
    ClickCreate();
    QVERIFY(Form1->StatusLine->text().startsWith(QStringLiteral("Step 11.25 degrees")));
    QVERIFY(!Form1->Edit5->property("fieldWarning").toBool());
    QCOMPARE(Form1->Edit5->palette().color(QPalette::Base), Form1->Edit1->palette().color(QPalette::Base));
  }

  void statusLineStatesTheChordsDeviation_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("statement");
    QTest::newRow("quarter in 8") << QStringList{"1000", "1000", "0", "90", "500", "8", "10"}
        << "Step 11.25 degrees, chords up to 2.41 mil off the arc; 13 points keep within 1 mil (0.91 mil).";
    QTest::newRow("crossing 0") << QStringList{"2000", "3000", "-15", "15", "250", "3", "10"}
        << "Step 10 degrees, chords up to 0.95 mil off the arc; 3 points keep within 1 mil (0.95 mil).";
    QTest::newRow("no chords") << QStringList{"0", "0", "0", "90", "500", "-1", "10"} << "";
  }

  void statusLineStatesTheChordsDeviation() {
    QFETCH(QStringList, fields);
    QFETCH(QString, statement);
    FillInFields(fields);
    ClickCreate();
    QCOMPARE(Form1->StatusLine->text(), statement);
  }

  void everyPromptIsNamed() {
    ClickCreate();
    const QString warning = Form1->StatusLine->text();
    for (const QLabel* label : {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label5,
                                Form1->Label6, Form1->Label8}) {
      QVERIFY2(warning.contains(label->text() + QStringLiteral(" (read as 0)")), qPrintable(warning));
    }
  }

  void tooManyPointsTouchesNothing() {
    FillInFields({"1000", "1000", "0", "90", "500", "100001", "10"});
    Form1->Memo1->setPlainText(QStringLiteral("kept"));
    ClickCreate();
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("More than 100000 points: the code window holds at most "
                                                      "100000. Use kelvane-arc for larger arcs."));
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("kept"));
  }

  void theLimitItselfIsAllowed() {
    FillInFields({"1000", "1000", "0", "90", "500", "100000", "10"});
    ClickCreate();
    QVERIFY(ShownErrors().empty());
    QCOMPARE(Form1->Memo1->document()->blockCount(), 2 * 100001 + 3);
  }

  void tabWalksTheListedOrder() {
    const QList<QWidget*> order{Form1->Button1, Form1->Memo1, Form1->Edit1,     Form1->Edit2,
                                Form1->Edit3,   Form1->Edit4, Form1->Edit5,     Form1->Edit6,
                                Form1->ComboBox1, Form1->Button3, Form1->Edit7, Form1->Button1};
    const auto focused = [] {
      QWidget* focus = QApplication::focusWidget();
      return focus == Form1->ComboBox1->lineEdit() ? Form1->ComboBox1 : focus;
    };
    QCOMPARE(focused(), order[0]);
    for (qsizetype i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(focused(), order[i]);
    }
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(focused(), order[i]);
    }
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("\n"));
  }

  void exitEndsTheEventLoop() {
    QTimer::singleShot(0, Form1, [] { ChooseMenuItem(Form1, Form1->File1, Form1->Exit1); });
    bool stoppedBySafety = false;
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, [&stoppedBySafety] {
      stoppedBySafety = true;
      QApplication::quit();
    });
    safety.start(5000);
    QApplication::exec();
    QVERIFY(!stoppedBySafety);
    QVERIFY(!Form1->isVisible());
  }

  void titleAndFullStopRules_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/kelvane" << "kelvane";
    QTest::newRow("windows name") << "KELVANE.EXE" << "Kelvane";
    QTest::newRow("first dot") << "/opt/My.App.bin" << "My";
  }

  void titleAndFullStopRules() {
    QFETCH(QString, executable);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(executable), title);
    QCOMPARE(WithFullStop(QStringLiteral("Disk full")), QStringLiteral("Disk full."));
    QCOMPARE(WithFullStop(QStringLiteral("I/O error 5")), QStringLiteral("I/O error 5."));
    QCOMPARE(WithFullStop(QStringLiteral("Done.")), QStringLiteral("Done."));
    QCOMPARE(WithFullStop(QStringLiteral("Why?")), QStringLiteral("Why?."));
    QCOMPARE(WithFullStop(QStringLiteral("(a)")), QStringLiteral("(a)"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

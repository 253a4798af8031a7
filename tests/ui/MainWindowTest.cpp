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

#include "mainwindow/MainWindow.hpp"
#include "messages/ErrorReporting.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

const QString kQuarterArcText = QStringLiteral(
    "PCB FILE 4\nFT\n1000 1500 1000 1500 10 1 1\nFT\n1354 1354 1000 1500 10 1 1\n"
    "FT\n1500 1000 1354 1354 10 1 1\nENDPCB\n");

}  // namespace

class MainWindowTest : public WindowTest {
  Q_OBJECT

 private:
  void ClickCreate() { QTest::mouseClick(ui_->createButton, Qt::LeftButton); }

 private slots:
  void controlsSitWhereTheyWereLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("createButton") << "createButton" << QRect(112, 16, 75, 25);
    QTest::newRow("codeEdit") << "codeEdit" << QRect(248, 56, 185, 193);
    QTest::newRow("xOffsetEdit") << "xOffsetEdit" << QRect(104, 60, 121, 21);
    QTest::newRow("endAngleEdit") << "endAngleEdit" << QRect(104, 130, 121, 21);
    QTest::newRow("widthEdit") << "widthEdit" << QRect(104, 224, 121, 21);
    QTest::newRow("layerCombo") << "layerCombo" << QRect(104, 200, 121, 21);
    QTest::newRow("saveButton") << "saveButton" << QRect(280, 16, 75, 25);
  }

  void controlsSitWhereTheyWereLaidOut() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* widget = ui_->window->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->parentWidget(), ui_->window->centralWidget());
  }

  void labelsNameTheirFieldsAndShowWholeBesideThem_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::newRow("X offset") << "xOffsetLabel"
                              << "xOffsetEdit";
    QTest::newRow("Y offset") << "yOffsetLabel"
                              << "yOffsetEdit";
    QTest::newRow("start angle") << "startAngleLabel"
                                 << "startAngleEdit";
    QTest::newRow("end angle") << "endAngleLabel"
                               << "endAngleEdit";
    QTest::newRow("radius") << "radiusLabel"
                            << "radiusEdit";
    QTest::newRow("points") << "pointsLabel"
                            << "pointsEdit";
    QTest::newRow("layer") << "layerLabel"
                           << "layerCombo";
    QTest::newRow("width") << "widthLabel"
                           << "widthEdit";
  }

  void labelsNameTheirFieldsAndShowWholeBesideThem() {
    QFETCH(QString, label);
    QFETCH(QString, field);
    const auto* labelWidget = Find<QLabel>(ui_->window, label.toLatin1().constData());
    const auto* fieldWidget = Find<QWidget>(ui_->window, field.toLatin1().constData());
    QCOMPARE(labelWidget->buddy(), fieldWidget);
    QVERIFY2(labelWidget->fontMetrics().horizontalAdvance(labelWidget->text()) <= labelWidget->width(),
             qPrintable(labelWidget->text()));
    QVERIFY(labelWidget->geometry().left() >= 0);
    QVERIFY(labelWidget->geometry().right() < fieldWidget->geometry().left());
  }

  void startsAsLaidOut() {
    QCOMPARE(ui_->window->windowTitle(), QStringLiteral("Create Kelvane"));
    QCOMPARE(ui_->xOffsetEdit->text(), QStringLiteral("X offset -in 1/1000s"));
    QCOMPARE(ui_->yOffsetEdit->text(), QStringLiteral("Y offset - in 1/1000s"));
    QCOMPARE(ui_->widthEdit->text(), QStringLiteral("Line Width in 1/1000s"));
    QCOMPARE(ui_->codeEdit->toPlainText(), QStringLiteral("\n"));
    QCOMPARE(ui_->layerCombo->count(), 14);
    QCOMPARE(ui_->layerCombo->itemText(0), QStringLiteral("0 - Select one"));
    QCOMPARE(ui_->layerCombo->itemText(7), QStringLiteral("7 - Top Overlay"));
    QCOMPARE(ui_->layerCombo->itemText(13), QStringLiteral("13 - Multi"));
    QCOMPARE(ui_->layerCombo->currentText(), QStringLiteral("1 - Top"));
    QCOMPARE(ui_->layerCombo->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), ui_->createButton);
    QCOMPARE(ui_->window->frameGeometry().size(), QSize(487, 331));
    QCOMPARE(ui_->statusLine->text(), QString());
  }

  void menusHoldTheirItemsInOrderWithTheDesktopsKeys() {
    const QList<QAction*> bar = ui_->window->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[0]->menu(), ui_->fileMenu);
    QCOMPARE(bar[1]->menu(), ui_->editMenu);
    QCOMPARE(bar[2]->menu(), ui_->viewMenu);
    QCOMPARE(bar[3]->menu(), ui_->helpMenu);
    QCOMPARE(ui_->viewMenu->actions(),
             (QList<QAction*>{ui_->previewAction, Find<QMenu>(ui_->window, "unitsMenu")->menuAction(),
                              Find<QAction>(ui_->window, "shapeAction")}));
    QCOMPARE(ui_->fileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(ui_->editMenu->title(), QStringLiteral("&Edit"));
    QCOMPARE(ui_->viewMenu->title(), QStringLiteral("&View"));
    QCOMPARE(ui_->helpMenu->title(), QStringLiteral("&Help"));
    QCOMPARE(ui_->fileMenu->actions(),
             (QList<QAction*>{ui_->createAction, ui_->exitAction, ui_->saveAction, ui_->openBoardAction,
                              ui_->recentBoardsMenu->menuAction(), ui_->addToBoardAction, ui_->exportKiCadAction}));
    QCOMPARE(ui_->editMenu->actions(), (QList<QAction*>{ui_->undoAddAction, ui_->copyTracksAction,
                                                        ui_->copyForKiCadAction, ui_->kiCadOptionsMenu->menuAction()}));
    QCOMPARE(ui_->helpMenu->actions(), (QList<QAction*>{ui_->aboutAction, ui_->helpAction}));
    const QStringList texts{"Create",
                            "Exit",
                            "Save",
                            "Open Board\u2026",
                            "Open Recent Board",
                            "Add to Board\u2026",
                            "Export KiCad Board\u2026",
                            "Undo Add to Board",
                            "Copy Tracks",
                            "Copy for KiCad",
                            "KiCad Options",
                            "Preview",
                            "About",
                            "Help"};
    const QList<QAction*> items{ui_->createAction,
                                ui_->exitAction,
                                ui_->saveAction,
                                ui_->openBoardAction,
                                ui_->recentBoardsMenu->menuAction(),
                                ui_->addToBoardAction,
                                ui_->exportKiCadAction,
                                ui_->undoAddAction,
                                ui_->copyTracksAction,
                                ui_->copyForKiCadAction,
                                ui_->kiCadOptionsMenu->menuAction(),
                                ui_->previewAction,
                                ui_->aboutAction,
                                ui_->helpAction};
    const QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Return),
                                   QKeySequence(Qt::CTRL | Qt::Key_Q),
                                   QKeySequence(Qt::CTRL | Qt::Key_S),
                                   QKeySequence(Qt::CTRL | Qt::Key_O),
                                   QKeySequence(),
                                   QKeySequence(Qt::CTRL | Qt::Key_B),
                                   QKeySequence(Qt::CTRL | Qt::Key_E),
                                   QKeySequence(),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(Qt::Key_F1)};
    for (int i = 0; i < items.size(); ++i) {
      QCOMPARE(QString(items[i]->text()).remove('&'), texts[i]);
      QVERIFY2(items[i]->text().contains('&'), qPrintable(items[i]->text()));
      QCOMPARE(items[i]->shortcut(), keys[i]);
    }
  }

  // Ctrl+Return creates wherever the focus is, the code window included.
  void controlReturnCreates_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("a field") << "radiusEdit";
    QTest::newRow("the code window") << "codeEdit";
    QTest::newRow("the layer list") << "layerCombo";
  }

  void controlReturnCreates() {
    QFETCH(QString, focus);
    FillInFields(*ui_, kQuarterArcFields);
    Find<QWidget>(ui_->window, focus.toLatin1().constData())->setFocus();
    QTest::keyClick(ui_->window->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(ui_->codeEdit->toPlainText(), kQuarterArcText);
  }

  void createWritesTheQuarterArc() {
    FillInFields(*ui_, kQuarterArcFields);
    ClickCreate();
    QCOMPARE(ui_->codeEdit->toPlainText(), kQuarterArcText);
    QVERIFY(ShownErrors().empty());
    QCOMPARE(ui_->xOffsetEdit->text(), QStringLiteral("1000"));
  }

  void createFromTheMenu() {
    FillInFields(*ui_, kQuarterArcFields);
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->createAction);
    QCOMPARE(ui_->codeEdit->toPlainText(), kQuarterArcText);
  }

  void createWithEveryPromptShowsTheErrorBox() {
    ClickCreate();
    QCOMPARE(ui_->codeEdit->toPlainText(), QStringLiteral("PCB FILE 4\n"));
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(ShownErrors()[0].title, QStringLiteral("Kelvane"));
    // The window goes on working.
    FillInFields(*ui_, kQuarterArcFields);
    ClickCreate();
    QCOMPARE(ui_->codeEdit->toPlainText(), kQuarterArcText);
  }

  void errorMidArcKeepsTheTracksBefore() {
    FillInFields(*ui_, {"8.5e18", "0", "0", "90", "1e18", "2", "1"});
    ClickCreate();
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(ui_->codeEdit->toPlainText().count(QStringLiteral("FT\n")), 2);
    QVERIFY(!ui_->codeEdit->toPlainText().contains(QStringLiteral("ENDPCB")));
  }

  void createTwiceReplacesTextAndEdits() {
    FillInFields(*ui_, kQuarterArcFields);
    ClickCreate();
    ui_->codeEdit->setFocus();
    QTest::keyClicks(ui_->codeEdit, QStringLiteral("an edit"));
    TypeInto(ui_->pointsEdit, QStringLiteral("-1"));
    ClickCreate();
    QCOMPARE(ui_->codeEdit->toPlainText(), QStringLiteral("PCB FILE 4\nENDPCB\n"));
  }

  void layerFollowsTheLayerText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("layerField");
    QTest::addColumn<bool>("warned");
    QTest::newRow("item") << "6 - Bottom"
                          << "6" << false;
    QTest::newRow("last item") << "13 - Multi"
                               << "13" << false;
    QTest::newRow("completed as typed") << "6"
                                        << "6" << false;
    QTest::newRow("no such item") << "Top"
                                  << "-1" << true;
    QTest::newRow("beyond the list") << "14"
                                     << "-1" << true;
    QTest::newRow("prompt item") << "0 - Select one"
                                 << "0" << true;
  }

  void layerFollowsTheLayerText() {
    QFETCH(QString, typed);
    QFETCH(QString, layerField);
    QFETCH(bool, warned);
    FillInFields(*ui_, {"0", "0", "0", "0", "0", "1", "5"});
    TypeInto(ui_->layerCombo->lineEdit(), typed);
    ClickCreate();
    QCOMPARE(ui_->codeEdit->toPlainText().split('\n').value(2), QStringLiteral("0 0 0 0 5 %1 1").arg(layerField));
    QCOMPARE(ui_->statusLine->text().contains(QStringLiteral("Layer")), warned);
    QCOMPARE(ui_->layerCombo->property("fieldWarning").toBool(), warned);
  }

  void layerPickedFromTheList() {
    FillInFields(*ui_, {"0", "0", "0", "0", "0", "1", "5"});
    ui_->layerCombo->setFocus();
    for (int i = 0; i < 6; ++i) QTest::keyClick(ui_->layerCombo, Qt::Key_Down);
    QCOMPARE(ui_->layerCombo->currentText(), QStringLiteral("7 - Top Overlay"));
    ClickCreate();
    QCOMPARE(ui_->codeEdit->toPlainText().split('\n').value(2), QStringLiteral("0 0 0 0 5 7 1"));
  }

  void warningNamesFieldsNotReadInFullUntilTheNextGoodCreate() {
    FillInFields(*ui_, {"1000", "1000", "0", "90", "5OO", "8 ", "10"});
    ClickCreate();
    QVERIFY(ui_->statusLine->text().startsWith(
        QStringLiteral("Not a number: Radius 1/1000s (read as 5), Number of points (read as 8). Step ")));
    QVERIFY(ui_->radiusEdit->property("fieldWarning").toBool());
    QVERIFY(ui_->pointsEdit->property("fieldWarning").toBool());
    QVERIFY(!ui_->xOffsetEdit->property("fieldWarning").toBool());
    QVERIFY(ui_->radiusEdit->palette().color(QPalette::Base) != ui_->xOffsetEdit->palette().color(QPalette::Base));
    FillInFields(*ui_, {"1000", "1000", "0", "90", "500", "8", "10"});
    ClickCreate();
    QVERIFY(ui_->statusLine->text().startsWith(QStringLiteral("Step 11.25 degrees")));
    QVERIFY(!ui_->radiusEdit->property("fieldWarning").toBool());
    QCOMPARE(ui_->radiusEdit->palette().color(QPalette::Base), ui_->xOffsetEdit->palette().color(QPalette::Base));
  }

  void statusLineStatesTheChordsDeviation_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("statement");
    QTest::newRow("quarter in 8")
        << QStringList{"1000", "1000", "0", "90", "500", "8", "10"}
        << "Step 11.25 degrees, chords up to 2.41 mil off the arc; 13 points keep within 1 mil (0.91 mil).";
    QTest::newRow("crossing 0")
        << QStringList{"2000", "3000", "-15", "15", "250", "3", "10"}
        << "Step 10 degrees, chords up to 0.95 mil off the arc; 3 points keep within 1 mil (0.95 mil).";
    QTest::newRow("no chords") << QStringList{"0", "0", "0", "90", "500", "-1", "10"} << "";
  }

  void statusLineStatesTheChordsDeviation() {
    QFETCH(QStringList, fields);
    QFETCH(QString, statement);
    FillInFields(*ui_, fields);
    ClickCreate();
    QCOMPARE(ui_->statusLine->text(), statement);
  }

  void everyPromptIsNamed() {
    ClickCreate();
    const QString warning = ui_->statusLine->text();
    for (const QLabel* label : {ui_->xOffsetLabel, ui_->yOffsetLabel, ui_->startAngleLabel, ui_->endAngleLabel,
                                ui_->radiusLabel, ui_->pointsLabel, ui_->widthLabel}) {
      QVERIFY2(warning.contains(label->text() + QStringLiteral(" (read as 0)")), qPrintable(warning));
    }
  }

  void tooManyPointsTouchesNothing() {
    FillInFields(*ui_, {"1000", "1000", "0", "90", "500", "100001", "10"});
    ui_->codeEdit->setPlainText(QStringLiteral("kept"));
    ClickCreate();
    QCOMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message, QStringLiteral("More than 100000 points: the code window holds at most "
                                                      "100000. Use kelvane-arc for larger arcs."));
    QCOMPARE(ui_->codeEdit->toPlainText(), QStringLiteral("kept"));
  }

  void theLimitItselfIsAllowed() {
    FillInFields(*ui_, {"1000", "1000", "0", "90", "500", "100000", "10"});
    ClickCreate();
    QVERIFY(ShownErrors().empty());
    QCOMPARE(ui_->codeEdit->toPlainText().count('\n'), 2 * 100001 + 2);
  }

  void tabWalksTheListedOrder() {
    const QList<QWidget*> order{ui_->createButton,   ui_->codeEdit,     ui_->xOffsetEdit, ui_->yOffsetEdit,
                                ui_->startAngleEdit, ui_->endAngleEdit, ui_->radiusEdit,  ui_->pointsEdit,
                                ui_->layerCombo,     ui_->saveButton,   ui_->widthEdit,   ui_->createButton};
    const auto focused = [this] {
      QWidget* focus = QApplication::focusWidget();
      return focus == ui_->layerCombo->lineEdit() ? ui_->layerCombo : focus;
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
    QCOMPARE(ui_->codeEdit->toPlainText(), QStringLiteral("\n"));
  }

  // Tab, Space after the width presses Create; the net is reached by its
  // label's key, and Tab leaves it for the cycle again.
  void netFieldStandsOutsideTheCycle() {
    FillInFields(*ui_, {"1000", "1000", "0", "90", "500", "2", "10"});
    ui_->widthEdit->setFocus();
    QTest::keyClick(ui_->widthEdit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui_->createButton);
    QTest::keyClick(ui_->createButton, Qt::Key_Space);
    QCOMPARE(ui_->codeEdit->toPlainText().count(QStringLiteral("FT")), 3);
    QCOMPARE(ui_->netEdit->text(), QString());
    QTest::keyClick(ui_->window, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), ui_->netEdit);
    QTest::keyClicks(ui_->netEdit, "GND");
    QCOMPARE(ui_->netEdit->text(), QStringLiteral("GND"));
  }

  // Exit ends the event loop and closes the window; a safety stop ends a
  // loop that Exit failed to end, so that the test fails instead of hanging.
  void exitEndsTheEventLoop_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("File > Exit") << false;
    QTest::newRow("Ctrl+Q") << true;
  }

  void exitEndsTheEventLoop() {
    QFETCH(bool, byKey);
    QTimer::singleShot(0, ui_->window, [this, byKey] {
      if (byKey) QTest::keyClick(ui_->window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
      else ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->exitAction);
    });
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
    QVERIFY(!ui_->window->isVisible());
  }

  void fullStopRule() {
    QCOMPARE(withFullStop(QStringLiteral("Disk full")), QStringLiteral("Disk full."));
    QCOMPARE(withFullStop(QStringLiteral("I/O error 5")), QStringLiteral("I/O error 5."));
    QCOMPARE(withFullStop(QStringLiteral("Done.")), QStringLiteral("Done."));
    QCOMPARE(withFullStop(QStringLiteral("Why?")), QStringLiteral("Why?."));
    QCOMPARE(withFullStop(QStringLiteral("(a)")), QStringLiteral("(a)"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

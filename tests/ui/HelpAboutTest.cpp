// The help window and the about box, opened from the Help menu.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "dialogs/AboutBox.hpp"
#include "dialogs/HelpWindow.hpp"
#include "look/BevelPanel.hpp"
#include "mainwindow/MainWindow.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

class HelpAboutTest : public WindowTest {
  Q_OBJECT

 private:
  // Opens a window from the Help menu and lets `whileOpen` act on it.
  template <typename Window>
  void OpenFromMenu(QAction* item, std::function<void(Window*)> whileOpen) {
    const auto acted = OnNextModal<Window>(whileOpen);
    ChooseMenuItem(ui_->window, ui_->helpMenu, item);
    QVERIFY(*acted);
  }

 private slots:
  void onlyTheMainWindowShowsAtStart() {
    QVERIFY(ui_->window->isVisible());
    QVERIFY(!ui_->helpWindow->isVisible());
    QVERIFY(!ui_->aboutBox->isVisible());
  }

  // Spaces and all, as the help has always read, with no line after the last.
  void helpTextLineByLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 0 << "Kelvane is an utility used to create arcs of any ";
    QTest::newRow("two spaces inside") << 1 << "radius and position, not limited to the 4  quadrents ";
    QTest::newRow("empty") << 3 << "";
    QTest::newRow("indented") << 8 << "     ie 500 = 1/2 inch.";
    QTest::newRow("last of the first steps") << 22 << "    the new pcb file into your design.";
    QTest::newRow("what came since") << 24 << "More:";
    QTest::newRow("a board named at start") << 29 << "    too, as does one named at start: kelvane";
    QTest::newRow("a board another program holds") << 38 << "    progress dialog waits, with Cancel. A board";
    QTest::newRow("where a KiCad paste lands") << 49 << "    with Ctrl+V and the centre follows the cursor.";
    QTest::newRow("units") << 57 << "    stays in mils, the format's unit.";
    QTest::newRow("shapes") << 58 << "- View > Shape picks other shapes; they use the";
    QTest::newRow("bends") << 71 << "    Bus rounded together: click inside the corner";
    QTest::newRow("via fence") << 77 << "    Via fence: open a board and click a track;";
    QTest::newRow("last") << 87 << "    line, for scripts: kelvane-arc --help.";
  }

  void helpTextLineByLine() {
    QFETCH(int, line);
    QFETCH(QString, text);
    const QTextDocument* document = ui_->helpText->document();
    QCOMPARE(document->blockCount(), 88);
    QCOMPARE(document->findBlockByNumber(line).text(), text);
  }

  void helpWindowAsLaidOut() {
    QCOMPARE(ui_->helpWindow->windowTitle(), QStringLiteral("Kelvane Help"));
    QCOMPARE(ui_->helpWindow->geometry(), QRect(380, 130, 279, 404));
    QCOMPARE(ui_->helpText->geometry(), QRect(16, 24, 241, 313));
    QCOMPARE(ui_->closeButton->geometry(), QRect(96, 344, 75, 25));
    QCOMPARE(ui_->closeButton->text(), QStringLiteral("Close"));
    QVERIFY(!ui_->helpText->isReadOnly());
    QCOMPARE(ui_->helpText->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(ui_->helpWindow->font(), ui_->window->font());
  }

  // The first steps fill the window, each line on one line as they always
  // were; what came since is reached by the scroll bar.
  void firstStepsFitAndTheRestScrolls() {
    OpenFromMenu<HelpWindow>(ui_->helpAction, [this](HelpWindow* help) {
      const QTextDocument* document = ui_->helpText->document();
      // The lines in view are laid out as the window first paints.
      QVERIFY(QTest::qWaitFor([document] { return document->findBlockByNumber(22).layout()->lineCount() > 0; }));
      for (int line = 0; line < 23; ++line) {
        QVERIFY2(document->findBlockByNumber(line).layout()->lineCount() == 1,
                 qPrintable(document->findBlockByNumber(line).text()));
      }
      const QScrollBar* bar = ui_->helpText->verticalScrollBar();
      QVERIFY(bar->isVisible());
      QVERIFY(bar->maximum() > 0);
      help->close();
    });
  }

  void helpIsModalAndKeepsPlaceAndEdits() {
    OpenFromMenu<HelpWindow>(ui_->helpAction, [this](HelpWindow* help) {
      QCOMPARE(help->pos(), QPoint(380, 130));
      QVERIFY(help->isModal());
      QCOMPARE(QApplication::activeModalWidget(), help);
      // Neither Create's keys nor a click on Create reach the main window
      // while the help is up.
      QTest::keyClick(ui_->window->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
      const QPoint create = ui_->createButton->mapTo(ui_->window, ui_->createButton->rect().center());
      QTest::mouseClick(ui_->window->windowHandle(), Qt::LeftButton, {}, create);
      ui_->helpText->moveCursor(QTextCursor::Start);
      QTest::keyClicks(ui_->helpText, QStringLiteral("EDITED "));
      help->move(400, 150);
      QTest::mouseClick(ui_->closeButton, Qt::LeftButton);
    });
    QVERIFY(!ui_->helpWindow->isVisible());
    QCOMPARE(ui_->codeEdit->toPlainText(), QStringLiteral("\n"));
    OpenFromMenu<HelpWindow>(ui_->helpAction, [this](HelpWindow* help) {
      QCOMPARE(help->pos(), QPoint(400, 150));
      QVERIFY(ui_->helpText->toPlainText().startsWith(QStringLiteral("EDITED Kelvane is")));
      help->close();  // as the title bar's close button does
    });
    QVERIFY(!ui_->helpWindow->isVisible());
  }

  void f1OpensTheHelp() {
    const auto shown = OnNextModal<HelpWindow>([](HelpWindow* help) { help->close(); });
    QTest::keyClick(ui_->window->windowHandle(), Qt::Key_F1);
    QVERIFY(*shown);
  }

  void aboutBoxAsLaidOut() {
    QCOMPARE(ui_->aboutBox->windowTitle(), QStringLiteral("About"));
    QCOMPARE(ui_->aboutBox->size(), QSize(298, 213));
    QCOMPARE(ui_->aboutBox->minimumSize(), ui_->aboutBox->maximumSize());
    QVERIFY(!(ui_->aboutBox->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(ui_->panel->geometry(), QRect(8, 8, 281, 161));
    QCOMPARE(ui_->programIcon->geometry(), QRect(8, 8, 65, 57));
    QVERIFY(ui_->programIcon->hasScaledContents());
    QCOMPARE(ui_->programIcon->pixmap().size(), QSize(32, 32));
    QCOMPARE(ui_->productName->text(), QStringLiteral("Kelvane Maker"));
    QCOMPARE(ui_->version->text(), QStringLiteral("Version 1.0"));
    QVERIFY(ui_->copyright->text().startsWith(QStringLiteral("Copyright")));
    QCOMPARE(ui_->okButton->geometry(), QRect(111, 180, 75, 25));
    QVERIFY(ui_->okButton->isDefault());
    QCOMPARE(QApplication::windowIcon().pixmap(32).toImage().pixel(16, 3),
             ui_->programIcon->pixmap().toImage().pixel(16, 3));
  }

  void aboutBoxCentresOnlyAtItsFirstShowing() {
    QPoint firstPlace;
    OpenFromMenu<AboutBox>(ui_->aboutAction, [this, &firstPlace](AboutBox* about) {
      firstPlace = about->geometry().center();
      QVERIFY(about->isModal());
      // A click on the main window's Create goes nowhere while the box is up.
      const QPoint create = ui_->createButton->mapTo(ui_->window, ui_->createButton->rect().center());
      QTest::mouseClick(ui_->window->windowHandle(), Qt::LeftButton, {}, create);
      about->move(20, 30);
      QTest::keyClick(about, Qt::Key_Return);  // the default button
    });
    QCOMPARE(ui_->codeEdit->toPlainText(), QStringLiteral("\n"));
    const QPoint screenCentre = ui_->aboutBox->screen()->availableGeometry().center();
    QVERIFY2((firstPlace - screenCentre).manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                                                                                .arg(firstPlace.x())
                                                                                .arg(firstPlace.y())
                                                                                .arg(screenCentre.x())
                                                                                .arg(screenCentre.y())));
    QVERIFY(!ui_->aboutBox->isVisible());
    OpenFromMenu<AboutBox>(ui_->aboutAction, [this](AboutBox* about) {
      QCOMPARE(about->pos(), QPoint(20, 30));
      QTest::mouseClick(ui_->okButton, Qt::LeftButton);
    });
    QVERIFY(!ui_->aboutBox->isVisible());
    OpenFromMenu<AboutBox>(ui_->aboutAction, [](AboutBox* about) { about->close(); });
    QVERIFY(!ui_->aboutBox->isVisible());
  }
};

QTEST_MAIN(HelpAboutTest)
#include "HelpAboutTest.moc"

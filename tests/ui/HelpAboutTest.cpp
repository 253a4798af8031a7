// The help window and the about box, opened from the Help menu.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "UiTestSupport.hpp"
#include "ui/ApplicationForms.hpp"
#include "ui/BevelPanel.hpp"
#include "ui/HelpText.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

class HelpAboutTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ApplicationForms> forms_;

  // Opens a window from the Help menu and lets `whileOpen` act on it.
  template <typename Window>
  void OpenFromMenu(QAction* item, std::function<void(Window*)> whileOpen) {
    const auto acted = OnNextModal<Window>(whileOpen);
    ChooseMenuItem(Form1, Form1->Help1, item);
    QVERIFY(*acted);
  }

 private slots:
  void initTestCase() { RecordErrorsInsteadOfShowing(); }

  void init() { forms_ = StartProgram(); }

  void cleanup() { forms_.reset(); }

  void onlyTheMainWindowShowsAtStart() {
    QVERIFY(Form1->isVisible());
    QVERIFY(!Form2->isVisible());
    QVERIFY(!AboutBox->isVisible());
  }

  void helpTextLineByLine() {
    const QTextDocument* document = Form2->Memo1->document();
    QCOMPARE(document->blockCount(), int(kHelpLines.size()));
    QCOMPARE(document->findBlockByNumber(1).text(), QStringLiteral("radius and position, not limited to the 4  quadrents "));
    for (int i = 0; i < document->blockCount(); ++i) {
      const std::string_view line = kHelpLines[std::size_t(i)];
      QCOMPARE(document->findBlockByNumber(i).text(), QString::fromLatin1(line.data(), qsizetype(line.size())));
    }
    QCOMPARE(document->findBlockByNumber(22).text(), QStringLiteral("    the new pcb file into your design."));
  }

  void helpWindowAsLaidOut() {
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Kelvane Help"));
    QCOMPARE(Form2->geometry(), QRect(380, 130, 279, 404));
    QCOMPARE(Form2->Memo1->geometry(), QRect(16, 24, 241, 313));
    QCOMPARE(Form2->Button1->geometry(), QRect(96, 344, 75, 25));
    QCOMPARE(Form2->Button1->text(), QStringLiteral("Close"));
    QVERIFY(!Form2->Memo1->isReadOnly());
    QCOMPARE(Form2->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(Form2->font(), Form1->font());
  }

  void helpIsModalAndKeepsPlaceAndEdits() {
    OpenFromMenu<TForm2>(Form1->Help2, [](TForm2* help) {
      QCOMPARE(help->pos(), QPoint(380, 130));
      QVERIFY(help->isModal());
      QCOMPARE(QApplication::activeModalWidget(), help);
      QVERIFY(!Form1->isEnabled() || QApplication::activeModalWidget() != Form1);
      // Clicking the main window's Create does nothing while the help is up.
      const QPoint create = Form1->Button1->mapTo(Form1, Form1->Button1->rect().center());
      QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, create);
      help->Memo1->moveCursor(QTextCursor::Start);
      QTest::keyClicks(help->Memo1, QStringLiteral("EDITED "));
      help->move(400, 150);
      QTest::mouseClick(help->Button1, Qt::LeftButton);
    });
    QVERIFY(!Form2->isVisible());
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("\n"));
    OpenFromMenu<TForm2>(Form1->Help2, [](TForm2* help) {
      QCOMPARE(help->pos(), QPoint(400, 150));
      QVERIFY(help->Memo1->toPlainText().startsWith(QStringLiteral("EDITED Kelvane is")));
      help->close();  // as the title bar's close button does
    });
    QVERIFY(!Form2->isVisible());
  }

  void aboutBoxAsLaidOut() {
    QCOMPARE(AboutBox->windowTitle(), QStringLiteral("About"));
    QCOMPARE(AboutBox->size(), QSize(298, 213));
    QCOMPARE(AboutBox->minimumSize(), AboutBox->maximumSize());
    QVERIFY(!(AboutBox->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(AboutBox->Panel1->geometry(), QRect(8, 8, 281, 161));
    QCOMPARE(AboutBox->ProgramIcon->geometry(), QRect(8, 8, 65, 57));
    QVERIFY(AboutBox->ProgramIcon->hasScaledContents());
    QCOMPARE(AboutBox->ProgramIcon->pixmap().size(), QSize(32, 32));
    QCOMPARE(AboutBox->ProductName->text(), QStringLiteral("Kelvane Maker"));
    QCOMPARE(AboutBox->Version->text(), QStringLiteral("Version 1.0"));
    QVERIFY(AboutBox->Copyright->text().startsWith(QStringLiteral("Copyright")));
    QCOMPARE(AboutBox->OKButton->geometry(), QRect(111, 180, 75, 25));
    QVERIFY(AboutBox->OKButton->isDefault());
    QCOMPARE(QApplication::windowIcon().pixmap(32).toImage().pixel(16, 3),
             AboutBox->ProgramIcon->pixmap().toImage().pixel(16, 3));
  }

  void aboutBoxCentresOnlyAtItsFirstShowing() {
    QPoint firstPlace;
    OpenFromMenu<TAboutBox>(Form1->About1, [&firstPlace](TAboutBox* about) {
      firstPlace = about->geometry().center();
      QVERIFY(about->isModal());
      // A click on the main window's Create goes nowhere while the box is up.
      const QPoint create = Form1->Button1->mapTo(Form1, Form1->Button1->rect().center());
      QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, create);
      about->move(20, 30);
      QTest::keyClick(about, Qt::Key_Return);  // the default button
    });
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("\n"));
    const QPoint screenCentre = AboutBox->screen()->availableGeometry().center();
    QVERIFY2((firstPlace - screenCentre).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2 vs %3,%4").arg(firstPlace.x()).arg(firstPlace.y()).arg(screenCentre.x()).arg(screenCentre.y())));
    QVERIFY(!AboutBox->isVisible());
    OpenFromMenu<TAboutBox>(Form1->About1, [](TAboutBox* about) {
      QCOMPARE(about->pos(), QPoint(20, 30));
      QTest::mouseClick(about->OKButton, Qt::LeftButton);
    });
    QVERIFY(!AboutBox->isVisible());
    OpenFromMenu<TAboutBox>(Form1->About1, [](TAboutBox* about) { about->close(); });
    QVERIFY(!AboutBox->isVisible());
  }
};

QTEST_MAIN(HelpAboutTest)
#include "HelpAboutTest.moc"

// The main window's room: the code window grows with the window, up to
// filling the space right of the fields when maximised, while the fields and
// buttons stay where they were laid out; the smallest the window goes still
// shows every control, and the status line's two lines below them.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "mainwindow/MainWindow.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {
const QRect kCodeWindow(248, 56, 185, 193);
}  // namespace

class WindowSizeTest : public WindowTest {
  Q_OBJECT

 private:
  QMap<QString, QRect> laidOut_;  // every control but the code window

  QList<QWidget*> Controls() const {
    return ui_->window->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  }

  void ExpectControlsWhereTheyWereLaidOut() const {
    for (const QWidget* control : Controls()) {
      if (control != ui_->codeEdit) QCOMPARE(control->geometry(), laidOut_.value(control->objectName()));
    }
  }

 private slots:
  void init() {
    startProgram();
    QTRY_COMPARE(ui_->window->frameGeometry().size(), QSize(487, 331));
    laidOut_.clear();
    for (const QWidget* control : Controls()) laidOut_.insert(control->objectName(), control->geometry());
  }

  void codeWindowGrowsWithTheWindow_data() {
    QTest::addColumn<QSize>("growth");
    QTest::newRow("as designed") << QSize(0, 0);
    QTest::newRow("wider and taller") << QSize(300, 200);
    QTest::newRow("wider") << QSize(120, 0);
    QTest::newRow("taller") << QSize(0, 90);
  }

  void codeWindowGrowsWithTheWindow() {
    QFETCH(QSize, growth);
    QCOMPARE(ui_->codeEdit->geometry(), kCodeWindow);
    ui_->window->resize(ui_->window->size() + growth);
    QTRY_COMPARE(ui_->codeEdit->geometry(), QRect(kCodeWindow.topLeft(), kCodeWindow.size() + growth));
    ExpectControlsWhereTheyWereLaidOut();
    // Smaller again, back to its designed size.
    ui_->window->resize(ui_->window->size() - growth);
    QTRY_COMPARE(ui_->codeEdit->geometry(), kCodeWindow);
  }

  // The margins the code window had to the right and below stay as the
  // window fills the screen.
  void maximisedTheCodeWindowFillsTheSpaceRightOfTheFields() {
    const QSize area = ui_->window->centralWidget()->size();
    const int rightMargin = area.width() - kCodeWindow.x() - kCodeWindow.width();
    const int bottomMargin = area.height() - kCodeWindow.y() - kCodeWindow.height();
    ui_->window->showMaximized();
    QTRY_VERIFY(ui_->window->centralWidget()->width() > area.width() + 100);
    const QSize maximised = ui_->window->centralWidget()->size();
    QTRY_COMPARE(maximised.width() - ui_->codeEdit->geometry().right() - 1, rightMargin);
    QCOMPARE(maximised.height() - ui_->codeEdit->geometry().bottom() - 1, bottomMargin);
    QCOMPARE(ui_->codeEdit->geometry().topLeft(), kCodeWindow.topLeft());
    ExpectControlsWhereTheyWereLaidOut();
  }

  // Shrunk as far as it goes, with the status line at its two lines.
  void smallestWindowShowsEveryControl() {
    TypeInto(ui_->layerCombo->lineEdit(), QStringLiteral("0 - Select one"));
    CreateArc(*ui_, {"1000", "1000", "0", "90", "1", "8", "0"});
    ui_->window->resize(100, 100);
    QTRY_COMPARE(ui_->window->size(), ui_->window->minimumSize());
    QTRY_COMPARE(ui_->statusLine->height(), ui_->statusLine->minimumSizeHint().height());
    QVERIFY(ui_->statusLine->height() > ui_->statusLine->fontMetrics().lineSpacing() * 2 - 1);
    for (QWidget* control : Controls()) {
      QVERIFY2(control->visibleRegion().boundingRect() == control->rect(), qPrintable(control->objectName()));
    }
    QCOMPARE(ui_->codeEdit->geometry(), kCodeWindow);
    ExpectControlsWhereTheyWereLaidOut();
  }
};

QTEST_MAIN(WindowSizeTest)
#include "WindowSizeTest.moc"

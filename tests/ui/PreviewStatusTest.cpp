// The preview's status text and title: the summary line wraps, and the pointer
// line is cut short in the middle with its whole text in the tooltip, so that
// neither is ever cut off; at its least width the window still shows a
// usual summary and pointer whole; the title names the board shown.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "autotrax/model/Board.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewCanvas.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

const QString kLongName =
    QStringLiteral("a-board-whose-name-is-far-longer-than-the-preview-is-wide-at-its-least-rev-12.pcb");

// As much as the label can show of its text: every line, none wider than the
// label, as QLabel lays it out.
bool ShowsAllOf(const QLabel* label) {
  const QRect inside = label->contentsRect();
  const QRect needed = label->fontMetrics().boundingRect(inside, Qt::TextWordWrap, label->text());
  return needed.width() <= inside.width() && needed.height() <= inside.height();
}

}  // namespace

class PreviewStatusTest : public WindowTest {
  Q_OBJECT

 private:
  // The pointer moved over the point in mils; returns the whole pointer line.
  QString PointAt(QPointF mils) {
    const QPointF position = ui_->canvas->toScreen(mils);
    QMouseEvent move(QEvent::MouseMove, position, ui_->canvas->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(ui_->canvas, &move);
    const QPointF at = ui_->canvas->toMils(position);
    // Laid out as the window is before it paints.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return QStringLiteral("X %1 mil, Y %2 mil").arg(at.x(), 0, 'f', 1).arg(at.y(), 0, 'f', 1);
  }

  void ShrinkToLeastWidth() {
    ui_->preview->resize(1, ui_->preview->height());
    QTRY_COMPARE(ui_->preview->width(), ui_->preview->minimumSizeHint().width());
  }

 private slots:
  void init() {
    startProgram();
    OpenPreview(*ui_);
  }

  void theTitleNamesTheBoardShown() {
    QCOMPARE(ui_->preview->windowTitle(), QStringLiteral("Kelvane Preview"));
    ui_->preview->showBoard(std::make_shared<const kelvane::Board>(), QStringLiteral("board.pcb"));
    QCOMPARE(ui_->preview->windowTitle(), QStringLiteral("Kelvane Preview \u2014 board.pcb"));
    ui_->preview->showBoard(std::make_shared<const kelvane::Board>(), QStringLiteral("other.pcb"));
    QCOMPARE(ui_->preview->windowTitle(), QStringLiteral("Kelvane Preview \u2014 other.pcb"));
  }

  // The code window's text, the board's name, and the pointer's place in
  // mils; each shown at the window's usual width and at its least.
  void theStatusTextIsNeverCutOff_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("least");
    const QString limits = QStringLiteral(
        "PCB FILE 4\nFT\n-9223372036854775808 -9223372036854775808 9223372036854775807 9223372036854775807 10 1 1\n"
        "ENDPCB\n");
    const QString unreadable =
        QStringLiteral("PCB FILE 4\nFT\n1 2 3 4 10 1 1\nFX\nFY 1\nFZ 2\nFV 3\nFW 4\nFU 5\nENDPCB\n");
    for (bool least : {false, true}) {
      const char* width = least ? "at the least width" : "at the usual width";
      QTest::addRow("a long board name %s", width) << QString() << kLongName << QPointF(0, 0) << least;
      QTest::addRow("many lines not read %s", width) << unreadable << QStringLiteral("b.pcb") << QPointF(1, 2) << least;
      QTest::addRow("the pointer at the limits %s", width)
          << limits << QStringLiteral("b.pcb") << QPointF(-9.2e18, 9.2e18) << least;
    }
  }

  void theStatusTextIsNeverCutOff() {
    QFETCH(QString, text);
    QFETCH(QString, board);
    QFETCH(QPointF, at);
    QFETCH(bool, least);
    const int usualWidth = ui_->preview->width();
    const int leastWidth = ui_->preview->minimumSizeHint().width();
    ui_->codeEdit->setPlainText(text);
    ui_->preview->showBoard(std::make_shared<const kelvane::Board>(), board);
    QTRY_VERIFY(ui_->summary->text().contains(QStringLiteral(" over ")));
    ui_->canvas->fitToContents();
    if (least) ShrinkToLeastWidth();
    const QString pointed = PointAt(at);

    QVERIFY2(ShowsAllOf(ui_->summary), qPrintable(ui_->summary->text()));
    QVERIFY(ui_->summary->toolTip().contains(QStringLiteral(" over ") + board));
    QVERIFY2(ShowsAllOf(ui_->pointer), qPrintable(ui_->pointer->text()));
    QCOMPARE(ui_->pointer->toolTip(), pointed);
    QVERIFY(ui_->pointer->text() == pointed || ui_->pointer->text().contains(QChar(0x2026)));
    // The text does not widen the window, nor what it can shrink to.
    QCOMPARE(ui_->preview->minimumSizeHint().width(), leastWidth);
    QCOMPARE(ui_->preview->width(), least ? leastWidth : usualWidth);
  }

  // The quarter arc over a board: its summary on one line beside the pointer,
  // both whole.
  void theLeastWidthShowsTheUsualTextWhole() {
    CreateQuarterArc(*ui_);
    QTRY_VERIFY(ui_->preview->drawsTrueArc());
    ui_->preview->showBoard(std::make_shared<const kelvane::Board>(), QStringLiteral("board.pcb"));
    ShrinkToLeastWidth();
    const QString pointed = PointAt({-12345.6, -23456.7});
    QCOMPARE(ui_->pointer->text(), pointed);
    QVERIFY(ShowsAllOf(ui_->pointer));
    QCOMPARE(ui_->summary->text(), QStringLiteral("3 tracks drawn over board.pcb"));
    QVERIFY(ui_->summary->fontMetrics().horizontalAdvance(ui_->summary->text()) <=
            ui_->summary->contentsRect().width());
  }
};

QTEST_MAIN(PreviewStatusTest)
#include "PreviewStatusTest.moc"

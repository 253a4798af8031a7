// Create puts many lines in each of the code window's blocks; all that the
// user sees and does must stay as with one line to a block. Each test drives
// the code window and a reference text edit, given the same text one line to
// a block, with the same keys, and compares them.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <memory>
#include <string>

#include "autotrax/reader/TrackTextReader.hpp"
#include "autotrax/writer/PcbTextGeneration.hpp"
#include "codewindow/CodeText.hpp"
#include "codewindow/FileBytes.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/TempDir.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

// 301 tracks: 605 lines, ten blocks of the code window; far out, so that the
// data lines wrap.
const QStringList kFields{"1000000000000000", "-2000000000000000", "-30", "300", "500", "300", "-2147483648"};

struct Keys {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int times;
};

QString KeyName(const Keys& keys) { return QKeySequence(keys.key | keys.modifiers).toString(); }

}  // namespace

class CodeWindowTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<QPlainTextEdit> reference_;

  void Press(const Keys& keys) {
    for (QPlainTextEdit* edit : {ui_->codeEdit, reference_.get()}) {
      edit->setFocus();
      for (int i = 0; i < keys.times; ++i) QTest::keyClick(edit, keys.key, keys.modifiers);
    }
  }

  // Where each line on the screen starts in the text and how long it is,
  // the separator that ends it left out: the lines of the text as wrapped at
  // the window's width.
  static QList<QPair<int, int>> VisualLines(QPlainTextEdit* edit) {
    QList<QPair<int, int>> lines;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
      edit->document()->documentLayout()->blockBoundingRect(block);  // lays the block out
      const QTextLayout* layout = block.layout();
      const QString text = block.text();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int end = line.textStart() + line.textLength();
        const bool separated = end > 0 && end <= text.size() && text[end - 1] == QChar::LineSeparator;
        lines.append({block.position() + line.textStart(), line.textLength() - (separated ? 1 : 0)});
      }
    }
    return lines;
  }

  void ExpectSameState(const char* after) {
    QVERIFY2(ui_->codeEdit->textCursor().position() == reference_->textCursor().position(), after);
    QVERIFY2(
        ui_->codeEdit->textCursor().selection().toPlainText() == reference_->textCursor().selection().toPlainText(),
        after);
    QVERIFY2(VisualLines(ui_->codeEdit) == VisualLines(reference_.get()), after);
    QVERIFY2(ui_->codeEdit->toPlainText() == reference_->toPlainText(), after);
  }

 private slots:
  void init() {
    startProgram();
    CreateArc(*ui_, kFields);
    // The reference is the code window as it was: the same widget, the same
    // text one line to a block.
    reference_ = std::make_unique<QPlainTextEdit>(ui_->codeEdit->parentWidget());
    reference_->setGeometry(ui_->codeEdit->geometry().translated(0, 300));
    reference_->setFont(ui_->codeEdit->font());
    reference_->setLineWrapMode(ui_->codeEdit->lineWrapMode());
    reference_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reference_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reference_->setTabChangesFocus(true);
    reference_->setPlainText(ui_->codeEdit->toPlainText());
    reference_->show();
    QVERIFY(ui_->codeEdit->document()->blockCount() < reference_->document()->blockCount() / 32);
    QVERIFY(VisualLines(reference_.get()).size() > reference_->document()->blockCount() + 200);
  }

  void cleanup() {
    reference_.reset();
    stopProgram();
  }

  void holdsTheTextOfCreate() {
    std::string generated;
    kelvane::ArcParameters arc{1e15L, -2e15L, -30, 300, 500, 300, INT32_MIN, 1};
    kelvane::GeneratePcbText(arc, "\n", [&generated](std::string_view chunk) { generated.append(chunk); });
    QCOMPARE(ui_->codeEdit->toPlainText(), codeTextFromBytes(generated));
    QCOMPARE(codeWindowFileBytes(ui_->codeEdit->toPlainText()), codeWindowFileBytes(codeTextFromBytes(generated)));
  }

  void caretMovesAndSelectsAsBefore() {
    const Keys walk[] = {{Qt::Key_Down, {}, 70},
                         {Qt::Key_End, {}, 1},
                         {Qt::Key_Home, {}, 1},
                         {Qt::Key_Right, {}, 40},
                         {Qt::Key_Down, Qt::ShiftModifier, 9},
                         {Qt::Key_Left, Qt::ShiftModifier, 3},
                         {Qt::Key_PageDown, {}, 2},
                         {Qt::Key_Up, {}, 5},
                         {Qt::Key_End, Qt::ControlModifier, 1},
                         {Qt::Key_Up, Qt::ShiftModifier, 66},
                         {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, 1}};
    for (const Keys& keys : walk) {
      Press(keys);
      ExpectSameState(qPrintable(KeyName(keys)));
    }
  }

  void typingAndUndoAsBefore() {
    const QString before = ui_->codeEdit->toPlainText();
    Press({Qt::Key_Down, {}, 130});
    Press({Qt::Key_End, {}, 1});
    for (QPlainTextEdit* edit : {ui_->codeEdit, reference_.get()}) QTest::keyClicks(edit, QStringLiteral("7 9"));
    Press({Qt::Key_Return, {}, 1});
    Press({Qt::Key_Backspace, {}, 4});
    Press({Qt::Key_Delete, {}, 3});
    ExpectSameState("typed");
    QVERIFY(ui_->codeEdit->toPlainText() != before);
    Press({Qt::Key_Z, Qt::ControlModifier, 20});
    ExpectSameState("undone");
    QCOMPARE(ui_->codeEdit->toPlainText(), before);
  }

  void copyAndPasteAsBefore() {
    Press({Qt::Key_Down, {}, 60});
    Press({Qt::Key_Down, Qt::ShiftModifier, 8});
    reference_->copy();
    const QString copiedBefore = QApplication::clipboard()->text();
    ui_->codeEdit->setFocus();
    QTest::keyClick(ui_->codeEdit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copiedBefore);
    QVERIFY(copiedBefore.count('\n') >= 3);
    Press({Qt::Key_Down, {}, 200});
    Press({Qt::Key_V, Qt::ControlModifier, 1});
    ExpectSameState("pasted");
  }

  // The preview reads only the blocks an edit touched; its reading must stay
  // that of the whole text, edit after edit, across the blocks' bounds too.
  void thePreviewReadsAsTheWholeTextReads() {
    ChooseMenuItem(ui_->window, ui_->viewMenu, ui_->previewAction);
    QTRY_COMPARE(ui_->preview->reading().tracks.size(), std::size_t{301});
    QVERIFY(ui_->preview->reading().Whole());
    const auto readsAsWhole = [this] {
      return ui_->preview->reading() == kelvane::ReadTrackText(codeTextBytes(ui_->codeEdit->toPlainText()));
    };
    QVERIFY(readsAsWhole());
    ui_->codeEdit->setFocus();
    const Keys edits[] = {{Qt::Key_Down, {}, 63},
                          {Qt::Key_End, {}, 1},
                          {Qt::Key_Delete, {}, 1},  // joins two blocks
                          {Qt::Key_Down, {}, 100},
                          {Qt::Key_Return, {}, 2},
                          {Qt::Key_Up, {}, 300},
                          {Qt::Key_Backspace, {}, 5},
                          {Qt::Key_Z, Qt::ControlModifier, 3},
                          {Qt::Key_End, Qt::ControlModifier, 1},
                          {Qt::Key_Backspace, {}, 8}};
    for (const Keys& keys : edits) {
      for (int i = 0; i < keys.times; ++i) QTest::keyClick(ui_->codeEdit, keys.key, keys.modifiers);
      QTest::keyClicks(ui_->codeEdit, QStringLiteral("FV 1"));
      QTRY_VERIFY2(readsAsWhole(), qPrintable(KeyName(keys)));
    }
    QVERIFY(!ui_->preview->reading().unreadable.empty());
    QVERIFY(!ui_->preview->reading().incomplete.empty());
  }
};

QTEST_MAIN(CodeWindowTest)
#include "CodeWindowTest.moc"

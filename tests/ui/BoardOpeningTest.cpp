// Boards opened as the desktop hands them over: a .pcb file dropped
// anywhere on the main window opens into the preview, and nothing else
// dropped is taken; File > Open Recent Board lists the boards opened or
// added to, from one start to the next.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "files/RecoveryCopy.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/BoardSteps.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

class BoardOpeningTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;

  // Gives back the full path, ready to be opened or dropped. `name` may lead into a subfolder, as
  // "other/board.pcb" does.
  QString WriteBoard(const QString& name) const { return WriteFile(dir_->filePath(name), kResistorBoard); }

  // The recent boards' items as the menu shows them, the Clear item aside.
  QStringList RecentItems() const {
    QStringList texts;
    for (const QAction* item : ui_->recentBoardsMenu->actions()) {
      if (!item->isSeparator() && item != ui_->clearRecentBoardsAction) texts << item->text();
    }
    return texts;
  }

  QAction* RecentItem(const QString& text) const {
    for (QAction* item : ui_->recentBoardsMenu->actions()) {
      // The text is matched whole, with its number and "&", so a board has to be asked for by its
      // present place in the list.
      if (item->text() == text) return item;
    }
    qFatal("no recent board item %s", qPrintable(text));
  }

  void OpenBoard(const QString& path) {
    const auto typed = AnswerFileDialog(path);
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->openBoardAction);
    QVERIFY(*typed);
    QCOMPARE(ui_->statusLine->text(),
             QStringLiteral("Opened %1: 1 component, 2 pads.").arg(QFileInfo(path).fileName()));
  }

  QWidget* Target(const QString& name) const {
    if (name == QStringLiteral("mainWindow")) return ui_->window;
    // A scroll area gets its drag events on the viewport, and an editable combo box is covered by
    // its line edit, so those inner widgets are the ones a drop really lands on.
    if (name == QStringLiteral("codeEdit")) return ui_->codeEdit->viewport();
    if (name == QStringLiteral("layerCombo")) return ui_->layerCombo->lineEdit();
    return Find<QWidget>(ui_->window, name.toLatin1().constData());
  }

  // A drag of `urls` onto `target` from another program, entered and then
  // dropped; whether the drag was taken.
  static bool DragAndDrop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    // The path is offered as text too, which a text field would gladly take as typing. A URL that
    // is not a local file gives an empty text.
    data.setText(urls.isEmpty() ? QString() : urls.constFirst().toLocalFile());
    const QPoint middle = target->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // As in a real drag, a target that refuses the entry is never sent the drop.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the event is handled, so `data` may live on the stack; it is gone
    // once this function returns.
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }

 private slots:
  void init() {
    QSettings().clear();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    startProgram();
  }

  void cleanup() {
    stopProgram();
    dir_.reset();
  }

  void droppedBoardOpensIntoThePreview_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("on the window") << "mainWindow";
    QTest::newRow("on the code window") << "codeEdit";
    QTest::newRow("on a field") << "radiusEdit";
    QTest::newRow("on the layer box") << "layerCombo";
  }

  void droppedBoardOpensIntoThePreview() {
    QFETCH(QString, target);
    const QString path = WriteBoard(QStringLiteral("dropped.PCB"));
    QVERIFY(DragAndDrop(Target(target), {QUrl::fromLocalFile(path)}));
    QTRY_COMPARE(ui_->statusLine->text(), QStringLiteral("Opened dropped.PCB: 1 component, 2 pads."));
    QVERIFY(ui_->preview->isVisible());
    QTRY_VERIFY(ui_->summary->text().contains(QStringLiteral("over dropped.PCB")));
    QCOMPARE(ui_->codeEdit->toPlainText(), QStringLiteral("\n"));
    QCOMPARE(ui_->radiusEdit->text(), QStringLiteral("Radius - in 1/1000s"));
    QVERIFY(ShownErrors().empty());
  }

  void onlyOneLocalBoardIsTaken_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    // None of these files is made: the refusal must come from the URLs alone, before anything is
    // read.
    QTest::newRow("another kind of file") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))};
    QTest::newRow("two boards") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.pcb")),
                                               QUrl::fromLocalFile(QStringLiteral("/tmp/b.pcb"))};
    QTest::newRow("a board on the web") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/board.pcb"))};
  }

  void onlyOneLocalBoardIsTaken() {
    QFETCH(QList<QUrl>, urls);
    QVERIFY(!DragAndDrop(ui_->window, urls));
    // Gives an opening that was put off the chance to run, so that the checks below do not pass
    // merely by being early.
    QCoreApplication::processEvents();
    QCOMPARE(ui_->statusLine->text(), QString());
    QVERIFY(!ui_->preview->isVisible());
    QVERIFY(ShownErrors().empty());
  }

  // The error box tells of a dropped board that does not read; the window
  // goes on as before.
  void droppedBoardThatDoesNotReadIsToldInTheErrorBox() {
    const QString broken = WriteFile(dir_->filePath(QStringLiteral("broken.pcb")), "not a board\r\n");
    // The drop itself is taken, as the name is right; the fault shows only when the contents are
    // read.
    QVERIFY(DragAndDrop(ui_->window, {QUrl::fromLocalFile(broken)}));
    QTRY_COMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].title, QStringLiteral("Kelvane"));
    QVERIFY(!ui_->preview->isVisible());
  }

  void noRecentBoardsAtFirst() {
    // The submenu has its place directly below the item that opens a board.
    QCOMPARE(ui_->fileMenu->actions().indexOf(ui_->recentBoardsMenu->menuAction()),
             ui_->fileMenu->actions().indexOf(ui_->openBoardAction) + 1);
    QCOMPARE(ui_->recentBoardsMenu->title(), QStringLiteral("Open &Recent Board"));
    QCOMPARE(RecentItems(), QStringList());
    QVERIFY(!ui_->recentBoardsMenu->menuAction()->isEnabled());
  }

  // Opened and added to in one start, listed most recent first in the
  // next, and opened again from the list; the fields start with their
  // prompts all the same.
  void recentBoardsOutliveTheWindow() {
    const QString a = WriteBoard(QStringLiteral("a.pcb"));
    const QString b = WriteBoard(QStringLiteral("b.pcb"));
    const QString c = WriteBoard(QStringLiteral("c.pcb"));
    OpenBoard(a);
    OpenBoard(b);
    CreateQuarterArc(*ui_);
    AddToBoard(*ui_, c, Answer::Yes);
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Added 3 tracks to c.pcb."));
    QCOMPARE(RecentItems(), (QStringList{"&1 c.pcb", "&2 b.pcb", "&3 a.pcb"}));

    window_.reset();
    restartProgram();
    QCOMPARE(RecentItems(), (QStringList{"&1 c.pcb", "&2 b.pcb", "&3 a.pcb"}));
    QCOMPARE(RecentItem(QStringLiteral("&2 b.pcb"))->toolTip(), b);
    QCOMPARE(ui_->xOffsetEdit->text(), QStringLiteral("X offset -in 1/1000s"));
    QCOMPARE(ui_->widthEdit->text(), QStringLiteral("Line Width in 1/1000s"));
    ChooseSubmenuItem(ui_->window, ui_->fileMenu, ui_->recentBoardsMenu, RecentItem(QStringLiteral("&2 b.pcb")));
    QTRY_COMPARE(ui_->statusLine->text(), QStringLiteral("Opened b.pcb: 1 component, 2 pads."));
    QVERIFY(ui_->preview->isVisible());
    QCOMPARE(RecentItems(), (QStringList{"&1 b.pcb", "&2 c.pcb", "&3 a.pcb"}));
    QVERIFY(ShownErrors().empty());
  }

  // A recent board moved or deleted since a write to it stopped, its last
  // text left in its recovery copy: the error names the copy.
  void aRecentBoardGoneWithItsRecoveryCopyLeftNamesTheCopy() {
    const QString a = WriteBoard(QStringLiteral("a.pcb"));
    OpenBoard(a);
    const QString copy = QString::fromStdString(kelvane::RecoveryNameOf(a.toStdString()));
    QVERIFY(QFile::rename(a, copy));
    ChooseSubmenuItem(ui_->window, ui_->fileMenu, ui_->recentBoardsMenu, RecentItem(QStringLiteral("&1 a.pcb")));
    QTRY_COMPARE(ShownErrors().size(), std::size_t{1});
    QCOMPARE(ShownErrors()[0].message,
             QStringLiteral("%1: is not there, but the whole text of the last write to it is in %2: move that back to "
                            "keep it; nothing was changed.")
                 .arg(a, copy));
    QVERIFY(QFile::exists(copy));
  }

  // Eight at the most, each once.
  void theLastEightBoardsEachOnce() {
    // Nine boards for eight places: the first one opened, 1.pcb, drops out.
    for (int i = 1; i <= 9; ++i) {
      QVERIFY(DragAndDrop(ui_->window, {QUrl::fromLocalFile(WriteBoard(QStringLiteral("%1.pcb").arg(i)))}));
      QTRY_VERIFY(ui_->statusLine->text().startsWith(QStringLiteral("Opened %1.pcb").arg(i)));
    }
    QCOMPARE(RecentItems(), (QStringList{"&1 9.pcb", "&2 8.pcb", "&3 7.pcb", "&4 6.pcb", "&5 5.pcb", "&6 4.pcb",
                                         "&7 3.pcb", "&8 2.pcb"}));
    // A board already listed moves up from fifth place and is not entered twice, so the list stays
    // at eight and 2.pcb keeps the last place.
    QVERIFY(DragAndDrop(ui_->window, {QUrl::fromLocalFile(dir_->filePath(QStringLiteral("5.pcb")))}));
    QTRY_COMPARE(RecentItems(), (QStringList{"&1 5.pcb", "&2 9.pcb", "&3 8.pcb", "&4 7.pcb", "&5 6.pcb", "&6 4.pcb",
                                             "&7 3.pcb", "&8 2.pcb"}));
  }

  // Boards of one name in two folders are told apart by their paths; an
  // "&" in a name is shown as it is, not taken as a mnemonic.
  void itemsTellTheBoardsApart() {
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("other")));
    const QString first = WriteBoard(QStringLiteral("board.pcb"));
    const QString second = WriteBoard(QStringLiteral("other/board.pcb"));
    const QString ampersand = WriteBoard(QStringLiteral("R&D.pcb"));
    for (const QString& path : {first, second, ampersand}) {
      QVERIFY(DragAndDrop(ui_->window, {QUrl::fromLocalFile(path)}));
      QTRY_VERIFY(ui_->statusLine->text().startsWith(QStringLiteral("Opened %1").arg(QFileInfo(path).fileName())));
    }
    // R&D.pcb is the only board of its name and shows the name alone, its "&" doubled; the two
    // called board.pcb show their full paths. The last one dropped comes first.
    QCOMPARE(RecentItems(), (QStringList{"&1 R&&D.pcb", "&2 " + second, "&3 " + first}));
  }

  void clearForgetsTheBoardsForGood() {
    OpenBoard(WriteBoard(QStringLiteral("a.pcb")));
    QVERIFY(ui_->recentBoardsMenu->menuAction()->isEnabled());
    ChooseSubmenuItem(ui_->window, ui_->fileMenu, ui_->recentBoardsMenu, ui_->clearRecentBoardsAction);
    QTRY_COMPARE(RecentItems(), QStringList());
    QVERIFY(!ui_->recentBoardsMenu->menuAction()->isEnabled());
    window_.reset();
    restartProgram();
    QCOMPARE(RecentItems(), QStringList());
  }
};

QTEST_MAIN(BoardOpeningTest)
#include "BoardOpeningTest.moc"

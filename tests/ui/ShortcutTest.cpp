// Every key of the menus works wherever the focus is: in a field, the layer
// box, the code window, on a button and in the preview, even where a text
// field has a binding of its own for the same key.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "mainwindow/ActionKeys.hpp"
#include "mainwindow/MainWindow.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

// A line edit that claims Ctrl+E for itself, as Qt's own does where the
// desktop's keys make Ctrl+E the end of the line (not on the offscreen
// platform, whose keys are Windows').
class EndOfLineField : public QLineEdit {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->keyCombination() == (Qt::CTRL | Qt::Key_E)) {
      event->accept();
      return true;
    }
    return QLineEdit::event(event);
  }
};

}  // namespace

class ShortcutTest : public WindowTest {
  Q_OBJECT

 private:
  // The window whose focus takes the key, after the focus is put in place.
  QWindow* Focus(const QString& where) {
    if (where == QStringLiteral("preview")) {
      ui_->previewAction->trigger();
      if (!QTest::qWaitForWindowActive(ui_->preview)) FailTest("the preview did not become active");
      return ui_->preview->windowHandle();
    }
    QWidget* widget = Find<QWidget>(ui_->window, where.toLatin1().constData());
    if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
    widget->setFocus();
    return ui_->window->windowHandle();
  }

 private slots:
  void keyTriggersItsActionFromAnyFocus_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("action");
    const struct {
      const char* action;
      QKeySequence key;
    } keys[] = {
        {"createAction", QKeySequence(Qt::CTRL | Qt::Key_Return)},
        {"createAction", QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter))},
        {"saveAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"openBoardAction", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"addToBoardAction", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"exportKiCadAction", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"copyTracksAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {"copyForKiCadAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)},
        {"helpAction", QKeySequence(Qt::Key_F1)},
        {"exitAction", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    const char* focuses[] = {"radiusEdit", "layerCombo", "codeEdit", "createButton", "saveButton", "preview"};
    for (const char* focus : focuses) {
      for (const auto& key : keys) {
        QTest::addRow("%s in %s", qPrintable(key.key.toString()), focus) << focus << key.key << key.action;
      }
    }
  }

  // The key runs its action once; whatever dialog the action opens is
  // turned away.
  void keyTriggersItsActionFromAnyFocus() {
    QFETCH(QString, focus);
    QFETCH(QKeySequence, key);
    QFETCH(QString, action);
    auto* item = Find<QAction>(ui_->window, action.toLatin1().constData());
    QSignalSpy triggered(item, &QAction::triggered);
    QWindow* target = Focus(focus);
    WatchForModal([](QWidget* modal) { return qobject_cast<QDialog*>(modal) != nullptr; },
                  [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); }, QStringLiteral("a dialog"));
    const QKeyCombination pressed = key[0];
    QTest::keyClick(target, pressed.key(), pressed.keyboardModifiers());
    QCOMPARE(triggered.count(), 1);
  }

  // A field's own binding for an action's key gives way to the action.
  void fieldsOwnBindingGivesWayToTheAction_data() {
    QTest::addColumn<bool>("watched");
    QTest::newRow("watched") << true;
    QTest::newRow("not watched") << false;
  }

  void fieldsOwnBindingGivesWayToTheAction() {
    QFETCH(bool, watched);
    QWidget window;
    auto* field = new EndOfLineField;
    field->setParent(&window);
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    window.addAction(action);
    if (watched) (new ActionKeys({action}, &window))->watch(&window);
    QSignalSpy triggered(action, &QAction::triggered);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(triggered.count(), watched ? 1 : 0);
  }

  // Where the action wins, the field's own binding for the key does not
  // act as well: Ctrl+E leaves the cursor where it was.
  void fieldKeepsItsTextAndCursorUnderAnActionsKey() {
    TypeInto(ui_->radiusEdit, QStringLiteral("500"));
    ui_->radiusEdit->setCursorPosition(1);
    CancelFileDialog();
    QTest::keyClick(ui_->window->windowHandle(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(ui_->radiusEdit->text(), QStringLiteral("500"));
    QCOMPARE(ui_->radiusEdit->cursorPosition(), 1);
  }
};

QTEST_MAIN(ShortcutTest)
#include "ShortcutTest.moc"

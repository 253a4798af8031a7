// The file dialogs as the user meets them: each titled and its button named
// for its action, the file-name completion list gone with the dialog once
// it accepts, and Save's word on what it saved.

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/ProgramIdentity.hpp"
#include "mainwindow/MainWindow.hpp"
#include "support/BoardSteps.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;

namespace {

QPushButton* AcceptButton(const QFileDialog* dialog) {
  const auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  const QDialogButtonBox::StandardButton which =
      dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open;
  return buttons->button(which);
}

}  // namespace

class FileDialogTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;

  void WriteBoard(const QString& name) const { WriteFile(dir_->filePath(name), kResistorBoard); }

  // Chooses the menu item of `action`, with an arc created first where the
  // action needs one.
  void Choose(const QString& action) {
    auto* item = Find<QAction>(ui_->window, action.toLatin1().constData());
    if (action != QStringLiteral("openBoardAction")) CreateQuarterArc(*ui_);
    ChooseMenuItem(ui_->window, ui_->fileMenu, item);
  }

 private slots:
  void initTestCase() {
    RecordErrorsInsteadOfShowing();
    kelvane::app::setProgramIdentity();
  }

  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // The folder each dialog keeps, as a user's earlier choice would leave it.
    for (const char* dialog : {"saveDialog", "boardDialog", "kiCadDialog"})
      QSettings().setValue(QStringLiteral("fileDialogs/%1/folder").arg(QLatin1String(dialog)), dir_->path());
    startProgram();
  }

  void cleanup() {
    stopProgram();
    dir_.reset();
  }

  // Typed a key at a time, the name opens the list of the folder's names
  // that begin so; the dialog accepts with the list open, and the list goes
  // with the dialog. Save and Export then ask before they replace the file.
  void completionListGoesWithTheDialog_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("asks");
    QTest::newRow("Save") << "saveAction"
                          << ".pcb" << true;
    QTest::newRow("Open Board") << "openBoardAction"
                                << ".pcb" << false;
    QTest::newRow("Export KiCad Board") << "exportKiCadAction"
                                        << ".kicad_pcb" << true;
  }

  void completionListGoesWithTheDialog() {
    QFETCH(QString, action);
    QFETCH(QString, suffix);
    QFETCH(bool, asks);
    const QString typed = QStringLiteral("board-1") + suffix;
    WriteBoard(typed);
    WriteBoard(QStringLiteral("board-10") + suffix);
    QPointer<QAbstractItemView> list;
    bool accepted = false;
    const auto acted = OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
      auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // A user reads the listed folder before typing. The dialog lists it
      // on a thread of its own, slow on a busy machine, and sorts the names
      // once they have come: typed before, the name finds no completion in
      // the names out of order.
      const auto* names = dialog->findChild<QFileSystemModel*>();
      const QStringList inOrder{typed, QStringLiteral("board-10") + suffix};
      const auto listedNames = [&] {
        const QModelIndex folder = names->index(dir_->path());
        QStringList shown;
        for (int row = 0; row < names->rowCount(folder); ++row) shown << names->index(row, 0, folder).data().toString();
        return shown;
      };
      const bool listed = WaitUntil([&] { return listedNames() == inOrder; },
                                    QStringLiteral("the dialog to list %1 in order").arg(inOrder.join(u' ')), 30000);
      if (listed) {
        nameEdit->setFocus();
        QTest::keyClicks(nameEdit, typed);
      }
      // The completer's list as it stands once the dialog has its folder's
      // names, which the dialog may make anew when they come.
      const auto shownList = [nameEdit] { return nameEdit->completer()->popup(); };
      if (!listed || !WaitUntil([&] { return shownList()->isVisible(); }, QStringLiteral("the list of names"), 30000)) {
        dialog->reject();
        return;
      }
      list = shownList();
      // Save's and Export's dialogs accept at once; Open's closes the list
      // first.
      QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
      if (dialog->isVisible()) QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
      accepted = !dialog->isVisible() && dialog->result() == QDialog::Accepted;
      if (dialog->isVisible()) dialog->reject();
    });
    QString asked;
    const auto answered = asks ? AnswerQuestion(Answer::Escape, &asked) : std::make_shared<bool>(false);
    Choose(action);
    QVERIFY(*acted);
    QVERIFY(accepted);
    QVERIFY(list.isNull() || !list->isVisible());
    QCOMPARE(*answered, asks);
    if (asks)
      QCOMPARE(asked, QStringLiteral("Confirm|File exists, Replace?|") + QString::number(QMessageBox::Question));
  }

  // Each dialog says what it is for. Open Board and Add to Board share one
  // dialog, so Open's words come back after an Add.
  void dialogNamedForItsAction_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("Open Board") << QStringList{"openBoardAction"} << "Open Board"
                                << "&Open";
    QTest::newRow("Add to Board") << QStringList{"addToBoardAction"} << "Add to Board"
                                  << "&Add";
    QTest::newRow("Open Board after Add") << QStringList{"addToBoardAction", "openBoardAction"} << "Open Board"
                                          << "&Open";
    QTest::newRow("Export KiCad Board") << QStringList{"exportKiCadAction"} << "Export KiCad Board"
                                        << "&Export";
  }

  void dialogNamedForItsAction() {
    QFETCH(QStringList, actions);
    QFETCH(QString, title);
    QFETCH(QString, button);
    QString shownTitle;
    QString shownButton;
    for (const QString& action : actions) {
      const auto seen = OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
        shownTitle = dialog->windowTitle();
        shownButton = AcceptButton(dialog)->text();
        dialog->reject();
      });
      Choose(action);
      QVERIFY(*seen);
    }
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownButton, button);
  }

  void saveSaysWhatItSaved() {
    CreateQuarterArc(*ui_);
    const auto typed = AnswerFileDialog(dir_->filePath(QStringLiteral("arc.pcb")));
    QTest::mouseClick(ui_->saveButton, Qt::LeftButton);
    QVERIFY(*typed);
    QVERIFY(ShownErrors().empty());
    QCOMPARE(ui_->statusLine->text(), QStringLiteral("Saved arc.pcb."));
  }

  // Nothing was saved, and the status line says nothing of a save.
  void cancelledSaveSaysNothing() {
    CreateQuarterArc(*ui_);
    const QString before = ui_->statusLine->text();
    const auto cancelled = CancelFileDialog();
    QTest::mouseClick(ui_->saveButton, Qt::LeftButton);
    QVERIFY(*cancelled);
    QCOMPARE(ui_->statusLine->text(), before);
  }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"

// What the program keeps from one start to the next: the folder each file
// dialog was last accepted in, the preview's place and size, and the unit;
// never the fields, which start with their prompts.

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "mainwindow/MainWindow.hpp"
#include "mainwindow/UnitSetting.hpp"
#include "preview/PreviewWindow.hpp"
#include "support/BoardSteps.hpp"
#include "support/UiTestSupport.hpp"
#include "support/WindowTest.hpp"

using namespace kelvane::ui;
using namespace kelvane::ui::testing;
using kelvane::LengthUnit;

class RememberedTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;

  // File > Exit, as the user ends the program.
  void Exit() {
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->exitAction);
    QVERIFY(!ui_->window->isVisible());
    ui_.reset();
    window_.reset();
  }

  QString Folder(const QString& name) {
    if (!QDir(dir_->path()).mkpath(name)) qFatal("cannot make %s", qPrintable(name));
    return dir_->filePath(name);
  }

  // Accepts `path` in the dialog of the action that `dialog` names.
  void AcceptIn(const QString& dialog, const QString& path) {
    if (dialog != QStringLiteral("boardDialog")) CreateQuarterArc(*ui_);
    const auto typed = AnswerFileDialog(path);
    if (dialog == QStringLiteral("saveDialog")) ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->saveAction);
    if (dialog == QStringLiteral("kiCadDialog")) ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->exportKiCadAction);
    if (dialog == QStringLiteral("boardDialog")) ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->openBoardAction);
    QVERIFY(*typed);
    QVERIFY2(ShownErrors().empty(), qPrintable(ShownErrors().empty() ? QString() : ShownErrors()[0].message));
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

  void dialogOpensWhereItWasLastAccepted_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("file");
    QTest::newRow("Save") << "saveDialog"
                          << "arc.pcb";
    QTest::newRow("Export KiCad Board") << "kiCadDialog"
                                        << "arc.kicad_pcb";
    QTest::newRow("Open Board") << "boardDialog"
                                << "board.pcb";
  }

  void dialogOpensWhereItWasLastAccepted() {
    QFETCH(QString, dialog);
    QFETCH(QString, file);
    const QString folder = Folder(QStringLiteral("chosen"));
    const QString board = WriteFile(folder + QStringLiteral("/board.pcb"), kResistorBoard);
    AcceptIn(dialog, folder + '/' + file);
    Exit();
    restartProgram();
    QCOMPARE(Find<QFileDialog>(ui_->window, dialog.toLatin1().constData())->directory().absolutePath(), folder);
  }

  // Add to Board picks its board in Open Board's dialog, and starts where it
  // was last accepted too.
  void addToBoardSharesOpenBoardsFolder() {
    const QString folder = Folder(QStringLiteral("boards"));
    const QString board = WriteFile(folder + QStringLiteral("/board.pcb"), kResistorBoard);
    AcceptIn(QStringLiteral("boardDialog"), board);
    Exit();
    restartProgram();
    QString folderShown;
    const auto seen = OnNextModal<QFileDialog>([&folderShown](QFileDialog* dialog) {
      folderShown = dialog->directory().absolutePath();
      dialog->reject();
    });
    CreateQuarterArc(*ui_);
    ChooseMenuItem(ui_->window, ui_->fileMenu, ui_->addToBoardAction);
    QVERIFY(*seen);
    QCOMPARE(folderShown, folder);
  }

  // A folder removed since is not opened; the dialog opens where Qt puts it.
  void folderGoneSinceIsNotOpened() {
    const QString folder = Folder(QStringLiteral("gone"));
    AcceptIn(QStringLiteral("saveDialog"), folder + QStringLiteral("/arc.pcb"));
    Exit();
    QVERIFY(QDir(folder).removeRecursively());
    restartProgram();
    QVERIFY(ui_->saveDialog->directory().absolutePath() != folder);
  }

  void previewOpensWhereItWasLeft_data() {
    QTest::addColumn<bool>("closedFirst");
    QTest::newRow("preview closed") << true;
    QTest::newRow("open as the program ends") << false;
  }

  void previewOpensWhereItWasLeft() {
    QFETCH(bool, closedFirst);
    const QRect left(300, 250, 520, 380);
    OpenPreview(*ui_);
    ui_->preview->setGeometry(left);
    if (closedFirst) QVERIFY(ui_->preview->close());
    Exit();
    restartProgram();
    OpenPreview(*ui_);
    QCOMPARE(ui_->preview->geometry(), left);
  }

  // Moved within a run, it stays where it is moved to when opened again.
  void previewKeepsItsPlaceWithinARun() {
    OpenPreview(*ui_);
    const QRect moved(200, 150, 400, 300);
    ui_->preview->setGeometry(moved);
    QVERIFY(ui_->preview->close());
    OpenPreview(*ui_);
    QCOMPARE(ui_->preview->geometry(), moved);
  }

  void fieldsStartWithTheirPromptsEveryTime() {
    CreateQuarterArc(*ui_);
    Exit();
    restartProgram();
    QCOMPARE(ui_->xOffsetEdit->text(), QStringLiteral("X offset -in 1/1000s"));
    QCOMPARE(ui_->pointsEdit->text(), QStringLiteral("Number of points"));
    QCOMPARE(ui_->widthEdit->text(), QStringLiteral("Line Width in 1/1000s"));
    QCOMPARE(ui_->codeEdit->toPlainText(), QStringLiteral("\n"));
  }

  void unitIsMilsUntilOneIsSaved_data() {
    QTest::addColumn<QVariant>("kept");
    QTest::addColumn<LengthUnit>("read");
    QTest::newRow("nothing kept") << QVariant() << LengthUnit::Mil;
    QTest::newRow("mm") << QVariant(QStringLiteral("mm")) << LengthUnit::Millimetre;
    QTest::newRow("mil") << QVariant(QStringLiteral("mil")) << LengthUnit::Mil;
    QTest::newRow("no unit of the program's") << QVariant(QStringLiteral("inch")) << LengthUnit::Mil;
  }

  void unitIsMilsUntilOneIsSaved() {
    QFETCH(QVariant, kept);
    QFETCH(LengthUnit, read);
    if (kept.isValid()) QSettings().setValue(QStringLiteral("mainWindow/unit"), kept);
    QCOMPARE(savedUnit(), read);
  }

  void savedUnitIsReadBack_data() {
    QTest::addColumn<LengthUnit>("unit");
    QTest::newRow("mm") << LengthUnit::Millimetre;
    QTest::newRow("mil") << LengthUnit::Mil;
  }

  void savedUnitIsReadBack() {
    QFETCH(LengthUnit, unit);
    saveUnit(unit);
    QCOMPARE(savedUnit(), unit);
  }
};

QTEST_MAIN(RememberedTest)
#include "RememberedTest.moc"

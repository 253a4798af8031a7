#include "support/UiTestSupport.hpp"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/ProgramIdentity.hpp"
#include "dialogs/AboutBox.hpp"
#include "dialogs/HelpWindow.hpp"
#include "look/BevelPanel.hpp"
#include "mainwindow/MainWindow.hpp"
#include "messages/ErrorReporting.hpp"
#include "preview/PreviewCanvas.hpp"
#include "preview/PreviewWindow.hpp"

namespace kelvane::ui::testing {

namespace {
// Before the first settings are read, which is when the application starts.
// A folder of each run's own, within the test mode's, so that tests run at
// the same time do not share their settings.
void keepSettingsApart() {
  QStandardPaths::setTestModeEnabled(true);
  const QString testConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QDir().mkpath(testConfig);
  static QTemporaryDir folder(testConfig + QStringLiteral("/settings-XXXXXX"));
  if (!folder.isValid()) qFatal("no temporary folder for the settings in %s", qPrintable(testConfig));
  for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
    QSettings::setPath(QSettings::NativeFormat, scope, folder.path());
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(keepSettingsApart)

void FailTest(const char* what) { QTest::qFail(what, __FILE__, __LINE__); }

bool WaitUntil(const std::function<bool()>& condition, const QString& what, int milliseconds) {
  if (QTest::qWaitFor(condition, milliseconds)) return true;
  FailTest(qPrintable(QStringLiteral("waited %1 ms for %2 in vain").arg(milliseconds).arg(what)));
  return false;
}

std::vector<ShownError>& ShownErrors() {
  static std::vector<ShownError> errors;
  return errors;
}

void RecordErrorsInsteadOfShowing() {
  setErrorPresenter([](QWidget*, const QString& title, const QString& message, const QString& details) {
    ShownErrors().push_back({title, message, details});
  });
}

Program::Program(MainWindow* mainWindow)
    : window(mainWindow),
      createButton(Find<QPushButton>(window, "createButton")),
      saveButton(Find<QPushButton>(window, "saveButton")),
      xOffsetEdit(Find<QLineEdit>(window, "xOffsetEdit")),
      yOffsetEdit(Find<QLineEdit>(window, "yOffsetEdit")),
      startAngleEdit(Find<QLineEdit>(window, "startAngleEdit")),
      endAngleEdit(Find<QLineEdit>(window, "endAngleEdit")),
      radiusEdit(Find<QLineEdit>(window, "radiusEdit")),
      pointsEdit(Find<QLineEdit>(window, "pointsEdit")),
      widthEdit(Find<QLineEdit>(window, "widthEdit")),
      netEdit(Find<QLineEdit>(window, "netEdit")),
      xOffsetLabel(Find<QLabel>(window, "xOffsetLabel")),
      yOffsetLabel(Find<QLabel>(window, "yOffsetLabel")),
      startAngleLabel(Find<QLabel>(window, "startAngleLabel")),
      endAngleLabel(Find<QLabel>(window, "endAngleLabel")),
      radiusLabel(Find<QLabel>(window, "radiusLabel")),
      pointsLabel(Find<QLabel>(window, "pointsLabel")),
      layerLabel(Find<QLabel>(window, "layerLabel")),
      widthLabel(Find<QLabel>(window, "widthLabel")),
      layerCombo(Find<QComboBox>(window, "layerCombo")),
      codeEdit(Find<QPlainTextEdit>(window, "codeEdit")),
      statusLine(Find<QLabel>(window, "statusLine")),
      saveDialog(window->saveDialog()),
      boardDialog(window->boardDialog()),
      kiCadDialog(window->kiCadDialog()),
      fileMenu(Find<QMenu>(window, "fileMenu")),
      recentBoardsMenu(Find<QMenu>(window, "recentBoardsMenu")),
      kiCadOptionsMenu(Find<QMenu>(window, "kiCadOptionsMenu")),
      kiCadFrameAction(Find<QAction>(window, "kiCadFrameAction")),
      kiCadArcsAction(Find<QAction>(window, "kiCadArcsAction")),
      editMenu(Find<QMenu>(window, "editMenu")),
      viewMenu(Find<QMenu>(window, "viewMenu")),
      helpMenu(Find<QMenu>(window, "helpMenu")),
      createAction(Find<QAction>(window, "createAction")),
      exitAction(Find<QAction>(window, "exitAction")),
      saveAction(Find<QAction>(window, "saveAction")),
      openBoardAction(Find<QAction>(window, "openBoardAction")),
      clearRecentBoardsAction(Find<QAction>(window, "clearRecentBoardsAction")),
      addToBoardAction(Find<QAction>(window, "addToBoardAction")),
      undoAddAction(Find<QAction>(window, "undoAddAction")),
      copyTracksAction(Find<QAction>(window, "copyTracksAction")),
      copyForKiCadAction(Find<QAction>(window, "copyForKiCadAction")),
      exportKiCadAction(Find<QAction>(window, "exportKiCadAction")),
      previewAction(Find<QAction>(window, "previewAction")),
      aboutAction(Find<QAction>(window, "aboutAction")),
      helpAction(Find<QAction>(window, "helpAction")),
      helpWindow(Find<HelpWindow>(window, "helpWindow")),
      helpText(Find<QPlainTextEdit>(helpWindow, "helpText")),
      closeButton(Find<QPushButton>(helpWindow, "closeButton")),
      aboutBox(Find<AboutBox>(window, "aboutBox")),
      panel(Find<BevelPanel>(aboutBox, "panel")),
      programIcon(Find<QLabel>(aboutBox, "programIcon")),
      productName(Find<QLabel>(aboutBox, "productName")),
      version(Find<QLabel>(aboutBox, "version")),
      copyright(Find<QLabel>(aboutBox, "copyright")),
      okButton(Find<QPushButton>(aboutBox, "okButton")),
      preview(Find<PreviewWindow>(window, "previewWindow")),
      canvas(Find<PreviewCanvas>(preview, "canvas")),
      summary(Find<QLabel>(preview, "summary")),
      pointer(Find<QLabel>(preview, "pointer")) {}

std::unique_ptr<MainWindow> StartProgram() {
  GuardAgainstUnansweredModals();
  app::setProgramIdentity();
  auto window = std::make_unique<MainWindow>();
  window->show();
  if (!QTest::qWaitForWindowActive(window.get())) FailTest("the main window did not become active");
  return window;
}

const QStringList kQuarterArcFields{"1000", "1000", "0", "90", "500", "2", "10"};

void FillInFields(const Program& program, const QStringList& fieldTexts) {
  QLineEdit* edits[] = {program.xOffsetEdit, program.yOffsetEdit, program.startAngleEdit, program.endAngleEdit,
                        program.radiusEdit,  program.pointsEdit,  program.widthEdit};
  for (qsizetype i = 0; i < fieldTexts.size(); ++i) TypeInto(edits[i], fieldTexts[i]);
}

void CreateArc(const Program& program, const QStringList& fieldTexts) {
  FillInFields(program, fieldTexts);
  QTest::mouseClick(program.createButton, Qt::LeftButton);
}

void CreateQuarterArc(const Program& program) { CreateArc(program, kQuarterArcFields); }

void CreateArcOnBottom(const Program& program, const QStringList& fieldTexts) {
  TypeInto(program.layerCombo->lineEdit(), QStringLiteral("6 - Bottom"));
  CreateArc(program, fieldTexts);
}

void TypeInto(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

void ChooseMenuItem(QMainWindow* window, QMenu* menu, QAction* item) {
  QMenuBar* bar = window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  if (!WaitUntil([menu] { return menu->isVisible(); }, QStringLiteral("the menu %1 to open").arg(menu->title())))
    return;
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

void OpenPreview(const Program& program) {
  ChooseMenuItem(program.window, program.viewMenu, program.previewAction);
  if (!QTest::qWaitForWindowExposed(program.preview)) FailTest("the preview did not come on the screen");
}

void ChooseSubmenuItem(QMainWindow* window, QMenu* menu, QMenu* submenu, QAction* item) {
  ChooseMenuItem(window, menu, submenu->menuAction());
  if (!WaitUntil([submenu] { return submenu->isVisible(); },
                 QStringLiteral("the submenu %1 to open").arg(submenu->title())))
    return;
  QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(item).center());
}

// The name is put into the field whole: typed a key at a time, each "/"
// would send the dialog off to read that folder, and a later Return could
// land in whichever folder it reached. It goes in once the field has the
// focus, as it has for a user typing: a name put in before keeps the file
// chosen last time selected too, and the dialog accepts that one.
std::shared_ptr<bool> AnswerFileDialog(const QString& name) {
  return OnNextModal<QFileDialog>([name](QFileDialog* dialog) {
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!QTest::qWaitForWindowActive(dialog)) {
      FailTest("the file dialog did not become active");
      dialog->reject();
      return;
    }
    nameEdit->setFocus();
    if (!WaitUntil([nameEdit] { return nameEdit->hasFocus(); },
                   QStringLiteral("the file name field to have the focus"))) {
      dialog->reject();
      return;
    }
    nameEdit->setText(name);
    QCompleter* completer = nameEdit->completer();
    if (completer != nullptr && completer->popup()->isVisible()) QTest::keyClick(completer->popup(), Qt::Key_Escape);
    QTest::keyClick(nameEdit, Qt::Key_Return);
  });
}

std::shared_ptr<bool> CancelFileDialog() {
  return OnNextModal<QFileDialog>([](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
}

std::shared_ptr<bool> AnswerQuestion(Answer answer, QString* asked) {
  return OnNextModal<QMessageBox>([answer, asked](QMessageBox* box) {
    *asked = box->windowTitle() + '|' + box->text() + '|' + QString::number(box->icon());
    if (answer == Answer::Yes) QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    if (answer == Answer::No) QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    if (answer == Answer::Enter) QTest::keyClick(box, Qt::Key_Return);
    if (answer == Answer::Escape) QTest::keyClick(box, Qt::Key_Escape);
  });
}

}  // namespace kelvane::ui::testing

#pragma once

// Helpers for driving the real windows as a user would, on the offscreen
// platform, without ever leaving a modal box waiting for an answer.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "support/ModalWatch.hpp"

class QAction;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace kelvane::ui {
class AboutBox;
class BevelPanel;
class HelpWindow;
class MainWindow;
class PreviewCanvas;
class PreviewWindow;
}  // namespace kelvane::ui

namespace kelvane::ui::testing {

struct ShownError {
  QString title;
  QString message;
  QString details;  // the box's informative text
};

// Fails the running test function, saying what it waited for in vain;
// for waits inside helpers and watchers, where QVERIFY cannot return.
void FailTest(const char* what);

// Waits until `condition` holds, for at most `milliseconds`; where it does
// not, fails the running test function saying that it waited for `what`,
// and returns false.
bool WaitUntil(const std::function<bool()>& condition, const QString& what, int milliseconds = 5000);

// From now on errors are recorded here instead of shown in a modal box.
std::vector<ShownError>& ShownErrors();
void RecordErrorsInsteadOfShowing();

// The child of `root` with this object name; a test fails at once without it.
template <typename T>
T* Find(const QObject* root, const char* name) {
  T* found = root->findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr) qFatal("no %s named %s", T::staticMetaObject.className(), name);
  return found;
}

// The program's windows and their parts, each found by its object name.
struct Program {
  explicit Program(MainWindow* mainWindow);

  MainWindow* window;
  QPushButton* createButton;
  QPushButton* saveButton;
  QLineEdit* xOffsetEdit;
  QLineEdit* yOffsetEdit;
  QLineEdit* startAngleEdit;
  QLineEdit* endAngleEdit;
  QLineEdit* radiusEdit;
  QLineEdit* pointsEdit;
  QLineEdit* widthEdit;
  QLineEdit* netEdit;
  QLabel* xOffsetLabel;
  QLabel* yOffsetLabel;
  QLabel* startAngleLabel;
  QLabel* endAngleLabel;
  QLabel* radiusLabel;
  QLabel* pointsLabel;
  QLabel* layerLabel;
  QLabel* widthLabel;
  QComboBox* layerCombo;
  QPlainTextEdit* codeEdit;
  QLabel* statusLine;
  // Made at once, though the window makes each on first use, so that the
  // tests can point them at their folders first.
  QFileDialog* saveDialog;
  QFileDialog* boardDialog;
  QFileDialog* kiCadDialog;
  QMenu* fileMenu;
  QMenu* recentBoardsMenu;
  QMenu* kiCadOptionsMenu;
  QAction* kiCadFrameAction;
  QAction* kiCadArcsAction;
  QMenu* editMenu;
  QMenu* viewMenu;
  QMenu* helpMenu;
  QAction* createAction;
  QAction* exitAction;
  QAction* saveAction;
  QAction* openBoardAction;
  QAction* clearRecentBoardsAction;
  QAction* addToBoardAction;
  QAction* undoAddAction;
  QAction* copyTracksAction;
  QAction* copyForKiCadAction;
  QAction* exportKiCadAction;
  QAction* previewAction;
  QAction* aboutAction;
  QAction* helpAction;

  HelpWindow* helpWindow;
  QPlainTextEdit* helpText;
  QPushButton* closeButton;

  AboutBox* aboutBox;
  BevelPanel* panel;
  QLabel* programIcon;
  QLabel* productName;
  QLabel* version;
  QLabel* copyright;
  QPushButton* okButton;

  PreviewWindow* preview;
  PreviewCanvas* canvas;
  QLabel* summary;
  QLabel* pointer;
};

// Every program that links this keeps its settings, and Qt's file dialogs
// theirs, in a temporary folder of its own from its start, within the
// folder of QStandardPaths' test mode, never in the user's.

// Makes the main window (and with it the others), shows it and waits until
// it is active, as at start-up.
std::unique_ptr<MainWindow> StartProgram();

// Selects a field's whole text and types `text` over it.
void TypeInto(QWidget* field, const QString& text);

// The example arc: centre (1000, 1000), 0 to 90 degrees, radius 500, two
// points, width 10.
extern const QStringList kQuarterArcFields;

// Types the texts over the fields in order, X Offset first.
void FillInFields(const Program& program, const QStringList& fieldTexts);
// The same, then a click on Create.
void CreateArc(const Program& program, const QStringList& fieldTexts);
void CreateQuarterArc(const Program& program);
// CreateArc on layer 6, Bottom, picked by typing its item's text.
void CreateArcOnBottom(const Program& program, const QStringList& fieldTexts);

// Opens `menu` from the window's menu bar with the mouse and clicks `item`.
void ChooseMenuItem(QMainWindow* window, QMenu* menu, QAction* item);
// The same for an item of `submenu`, opened from `menu`.
void ChooseSubmenuItem(QMainWindow* window, QMenu* menu, QMenu* submenu, QAction* item);
// View > Preview, with the mouse; returns once the preview is on the screen.
void OpenPreview(const Program& program);

// Types `name` into the next file dialog and presses Enter.
std::shared_ptr<bool> AnswerFileDialog(const QString& name);
std::shared_ptr<bool> CancelFileDialog();

enum class Answer { Yes, No, Enter, Escape };

// Answers the next question box, noting "title|text|icon" in `asked`.
std::shared_ptr<bool> AnswerQuestion(Answer answer, QString* asked);

}  // namespace kelvane::ui::testing

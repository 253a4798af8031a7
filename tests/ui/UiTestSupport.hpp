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

class QAction;
class QMainWindow;
class QMenu;

namespace kelvane::ui {
class ApplicationForms;
}

namespace kelvane::ui::testing {

struct ShownError {
  QString title;
  QString message;
};

// From now on errors are recorded here instead of shown in a modal box.
std::vector<ShownError>& ShownErrors();
void RecordErrorsInsteadOfShowing();

// Creates the program's windows, shows the main window and waits until it is
// active, as at start-up.
std::unique_ptr<ApplicationForms> StartProgram();

// Selects a field's whole text and types `text` over it.
void TypeInto(QWidget* field, const QString& text);

// The example arc: centre (1000, 1000), 0 to 90 degrees, radius 500, two
// points, width 10.
extern const QStringList kQuarterArcFields;

// Types the texts over Edit1, Edit2, … in order.
void FillInFields(const QStringList& fieldTexts);
// The same, then a click on Create.
void CreateArc(const QStringList& fieldTexts);
void CreateQuarterArc();

// Opens `menu` from the window's menu bar with the mouse and clicks `item`.
void ChooseMenuItem(QMainWindow* window, QMenu* menu, QAction* item);

// Watches for the next modal window that `accepts` and hands it to `act`. If
// none appears within the time limit, whatever modal window is open is
// rejected, so a test fails instead of hanging. Returns a flag that says
// whether it acted.
std::shared_ptr<bool> WatchForModal(const std::function<bool(QWidget*)>& accepts,
                                    const std::function<void(QWidget*)>& act);

// The same for the next modal window of type T.
template <typename T>
std::shared_ptr<bool> OnNextModal(std::function<void(T*)> act) {
  return WatchForModal([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                       [act](QWidget* w) { act(qobject_cast<T*>(w)); });
}

}  // namespace kelvane::ui::testing

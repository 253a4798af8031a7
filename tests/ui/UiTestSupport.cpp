/*
 * Drives the program's windows with simulated keys and clicks, and keeps modal boxes from stalling
 * a test. StartProgram comes first, since the field and button helpers reach the main window
 * through Form1. Errors go to one list shared by the whole process, which tests clear themselves.
 * Modal windows are met by a polling timer, set up before the step that opens them.
 */
#include "UiTestSupport.hpp"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ui/ApplicationForms.hpp"
#include "ui/ErrorBox.hpp"

namespace kelvane::ui::testing {

namespace {
constexpr int kPollMilliseconds = 10;
constexpr int kModalTimeLimitMilliseconds = 5000;
}  // namespace

std::vector<ShownError>& ShownErrors() {
  static std::vector<ShownError> errors;
  return errors;
}

void RecordErrorsInsteadOfShowing() {
  SetErrorPresenter([](QWidget*, const QString& title, const QString& message) {
    ShownErrors().push_back({title, message});
  });
}

std::unique_ptr<ApplicationForms> StartProgram() {
  auto forms = std::make_unique<ApplicationForms>();
  Form1->show();
  if (!QTest::qWaitForWindowActive(Form1)) qWarning("the main window did not become active");
  return forms;
}

const QStringList kQuarterArcFields{"1000", "1000", "0", "90", "500", "2", "10"};

void FillInFields(const QStringList& fieldTexts) {
  QLineEdit* edits[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4,
                        Form1->Edit5, Form1->Edit6, Form1->Edit7};
  // At most seven texts, one for each field; with fewer, the later fields keep what they hold.
  for (qsizetype i = 0; i < fieldTexts.size(); ++i) TypeInto(edits[i], fieldTexts[i]);
}

void CreateArc(const QStringList& fieldTexts) {
  FillInFields(fieldTexts);
  QTest::mouseClick(Form1->Button1, Qt::LeftButton);
}

void CreateQuarterArc() { CreateArc(kQuarterArcFields); }

void TypeInto(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  // Typing replaces the selection, but an empty text types nothing, so the selection has to be
  // deleted.
  if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

void ChooseMenuItem(QMainWindow* window, QMenu* menu, QAction* item) {
  QMenuBar* bar = window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

std::shared_ptr<bool> WatchForModal(const std::function<bool(QWidget*)>& accepts,
                                    const std::function<void(QWidget*)>& act) {
  auto acted = std::make_shared<bool>(false);
  auto* timer = new QTimer(qApp);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  // The timer also fires inside a modal window's own event loop, which is what lets `act` run
  // while the opening call is still waiting.
  QObject::connect(timer, &QTimer::timeout, timer, [=] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible() && accepts(modal)) {
      // Stopped before `act`, which may run an event loop itself and would otherwise be called
      // again.
      timer->stop();
      timer->deleteLater();
      *acted = true;
      act(modal);
    } else if (clock->elapsed() > kModalTimeLimitMilliseconds) {
      timer->stop();
      timer->deleteLater();
      // With no modal window open the cast gives null and nothing is rejected; the flag stays
      // false.
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    }
  });
  timer->start(kPollMilliseconds);
  return acted;
}

}  // namespace kelvane::ui::testing

#include "UiTestSupport.hpp"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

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

void TypeInto(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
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
  QObject::connect(timer, &QTimer::timeout, timer, [=] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible() && accepts(modal)) {
      timer->stop();
      timer->deleteLater();
      *acted = true;
      act(modal);
    } else if (clock->elapsed() > kModalTimeLimitMilliseconds) {
      timer->stop();
      timer->deleteLater();
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    }
  });
  timer->start(kPollMilliseconds);
  return acted;
}

}  // namespace kelvane::ui::testing

#include "support/ModalWatch.hpp"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "support/UiTestSupport.hpp"

namespace kelvane::ui::testing {

namespace {

constexpr int kPollMilliseconds = 10;
// Long enough for a modal window to open once the step before it is done,
// on a loaded machine.
constexpr int kModalTimeLimitMilliseconds = 30000;
// Long enough for a window that the program closes itself, such as the lock
// wait's progress dialog, to go.
constexpr int kUnansweredMilliseconds = 10000;

// The windows that a watcher's act is answering now, innermost last.
std::vector<QPointer<QWidget>>& answering() {
  static std::vector<QPointer<QWidget>> modals;
  return modals;
}

bool isBeingAnswered(const QWidget* modal) {
  return std::ranges::any_of(answering(), [modal](const QPointer<QWidget>& w) { return w == modal; });
}

QWidget* openModal() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

class ModalWatcher;

std::vector<ModalWatcher*>& watchers() {
  static std::vector<ModalWatcher*> waiting;
  return waiting;
}

class ModalWatcher : public QTimer {
 public:
  ModalWatcher(std::function<bool(QWidget*)> accepts, std::function<void(QWidget*)> act, QString what)
      : QTimer(qApp), accepts_(std::move(accepts)), act_(std::move(act)), what_(std::move(what)) {
    watchers().push_back(this);
    connect(this, &QTimer::timeout, this, [this] { poll(); });
    waiting_.start();
    start(kPollMilliseconds);
  }
  ~ModalWatcher() override { std::erase(watchers(), this); }

  bool awaits(QWidget* modal) const { return accepts_(modal); }
  std::shared_ptr<bool> acted() const { return acted_; }

 private:
  void poll() {
    QWidget* modal = openModal();
    if (modal != nullptr && !isBeingAnswered(modal) && accepts_(modal)) {
      answer(modal);
      return;
    }
    // While another watcher answers its window, this one's wait has not
    // begun: its window comes after that one.
    if (!answering().empty()) {
      waiting_.restart();
      return;
    }
    if (waiting_.elapsed() <= kModalTimeLimitMilliseconds) return;
    finish();
    FailTest(qPrintable(
        QStringLiteral("%1 did not open within %2 seconds").arg(what_).arg(kModalTimeLimitMilliseconds / 1000)));
  }

  // Deleted only once the act has returned: an act that waits (QTest's
  // waits flush deferred deletions) must not free its own closure.
  void answer(QWidget* modal) {
    stop();
    std::erase(watchers(), this);
    *acted_ = true;
    answering().emplace_back(modal);
    act_(modal);
    std::erase_if(answering(), [modal](const QPointer<QWidget>& w) { return w.isNull() || w == modal; });
    deleteLater();
  }

  // Out of the list at once, so that the guard no longer counts on it;
  // deleted once its signal has returned.
  void finish() {
    stop();
    std::erase(watchers(), this);
    deleteLater();
  }

  std::function<bool(QWidget*)> accepts_;
  std::function<void(QWidget*)> act_;
  QString what_;
  std::shared_ptr<bool> acted_ = std::make_shared<bool>(false);
  QElapsedTimer waiting_;
};

bool awaited(QWidget* modal) {
  return std::ranges::any_of(watchers(), [modal](const ModalWatcher* w) { return w->awaits(modal); });
}

QString described(const QWidget* modal) {
  QString text = QStringLiteral("%1 \"%2\"").arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
  if (const auto* box = qobject_cast<const QMessageBox*>(modal)) text += QStringLiteral(": ") + box->text();
  return text;
}

// Closed as Escape closes it, the cautious answer; a box without an escape
// button, or a window that is no dialog, as its close button would.
void closeModal(QWidget* modal) {
  QPointer<QWidget> open(modal);
  QTest::keyClick(modal, Qt::Key_Escape);
  if (open.isNull() || !open->isVisible()) return;
  if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  else modal->close();
}

class UnansweredModalGuard : public QTimer {
 public:
  UnansweredModalGuard() : QTimer(qApp) {
    connect(this, &QTimer::timeout, this, [this] { poll(); });
    start(kPollMilliseconds * 5);
  }

 private:
  void poll() {
    QWidget* modal = openModal();
    if (modal == nullptr || isBeingAnswered(modal) || awaited(modal)) {
      seen_.clear();
      return;
    }
    if (seen_ != modal) {
      seen_ = modal;
      since_.start();
      return;
    }
    if (since_.elapsed() < kUnansweredMilliseconds) return;
    seen_.clear();
    const QString shown = described(modal);
    closeModal(modal);
    FailTest(qPrintable(QStringLiteral("no step answered the modal window %1; it was closed").arg(shown)));
  }

  QPointer<QWidget> seen_;
  QElapsedTimer since_;
};

}  // namespace

std::shared_ptr<bool> WatchForModal(const std::function<bool(QWidget*)>& accepts,
                                    const std::function<void(QWidget*)>& act, const QString& what) {
  GuardAgainstUnansweredModals();
  return (new ModalWatcher(accepts, act, what))->acted();
}

void StopWatchingForModals() {
  const std::vector<ModalWatcher*> waiting = watchers();
  for (ModalWatcher* watcher : waiting) delete watcher;
}

void GuardAgainstUnansweredModals() {
  static QPointer<UnansweredModalGuard> guard;
  if (guard.isNull()) guard = new UnansweredModalGuard;
}

}  // namespace kelvane::ui::testing

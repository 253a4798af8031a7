#pragma once

// Modal windows answered by the steps a test sets up for them before the
// action that opens them, and never one left open: a test that meets a modal
// window no step answers fails and the window is closed, instead of the test
// waiting on it for ever.
//
// Each watcher waits for its window only while no other watcher is answering
// one: the steps before it (a file dialog that lists a folder on a busy
// machine, say) take what time they take, and its time limit counts from
// their end. No watcher touches a window another is answering.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace kelvane::ui::testing {

// Watches for the next modal window that `accepts` and hands it to `act`.
// Where none comes within the time limit, the test fails saying that `what`
// did not open. Returns a flag that says whether it acted.
std::shared_ptr<bool> WatchForModal(const std::function<bool(QWidget*)>& accepts,
                                    const std::function<void(QWidget*)>& act, const QString& what);

// Stops every watcher still waiting, so that none acts in a later test.
void StopWatchingForModals();

// From now on a modal window that no watcher answers within a few seconds
// is closed, failing the test with its title and text. StartProgram and
// WatchForModal begin it; once begun it stays.
void GuardAgainstUnansweredModals();

// The same for the next modal window of type T.
template <typename T>
std::shared_ptr<bool> OnNextModal(std::function<void(T*)> act) {
  return WatchForModal([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                       [act](QWidget* w) { act(qobject_cast<T*>(w)); },
                       QString::fromLatin1(T::staticMetaObject.className()));
}

}  // namespace kelvane::ui::testing

#pragma once

// The application's one top-level error handler. Every action's slot is
// connected through reportingErrors(), so an exception ends that action, is shown in
// an error box titled with the program's name, and never unwinds through
// Qt's own frames.

#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QWidget;

namespace kelvane::ui {

// Adds a full stop when the last character comes after "." in character order.
QString withFullStop(const QString& message);

// The text the user is shown for an error.
QString errorMessageOf(const std::exception& error);

// Shows an error, with what more it says under it (empty for nothing); a
// real run shows a modal box, tests put a recorder here.
using ErrorPresenter =
    std::function<void(QWidget* parent, const QString& title, const QString& message, const QString& details)>;
void setErrorPresenter(ErrorPresenter presenter);

void reportError(QWidget* parent, const std::exception& error);

template <typename Action>
void runAction(QWidget* parent, Action&& action) noexcept {
  try {
    action();
  } catch (const std::exception& error) {
    reportError(parent, error);
  }
}

// The slot of `object` as a functor for connect(), or to call, its errors
// reported as above over `parent`.
template <typename Object, typename... Arguments>
auto reportingErrors(QWidget* parent, Object* object, void (Object::*slot)(Arguments...)) {
  return [parent, object, slot](Arguments... arguments) {
    runAction(parent, [&] { (object->*slot)(std::forward<Arguments>(arguments)...); });
  };
}

// The same for a window's own slot.
template <typename Window, typename... Arguments>
auto reportingErrors(Window* window, void (Window::*slot)(Arguments...)) {
  return reportingErrors(window, window, slot);
}

}  // namespace kelvane::ui

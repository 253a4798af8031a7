#pragma once

// The application's one top-level error handler. Every action slot runs its
// work through RunAction, so an exception ends that action, is shown in an
// error box, and never unwinds through Qt's own frames.

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace kelvane::ui {

// The application's title: the executable's file name cut at its first ".",
// with every character after the first in lower case.
QString ApplicationTitle(const QString& executableFileName);

// Adds a full stop when the last character comes after "." in character order.
QString WithFullStop(const QString& message);

// The text the user is shown for an error.
QString ErrorMessageOf(const std::exception& error);

// Shows an error; a real run shows a modal box, tests put a recorder here.
using ErrorPresenter = std::function<void(QWidget* parent, const QString& title, const QString& message)>;
void SetErrorPresenter(ErrorPresenter presenter);

void ReportError(QWidget* parent, const std::exception& error);

template <typename Action>
void RunAction(QWidget* parent, Action&& action) noexcept {
  try {
    action();
  } catch (const std::exception& error) {
    ReportError(parent, error);
  }
}

}  // namespace kelvane::ui

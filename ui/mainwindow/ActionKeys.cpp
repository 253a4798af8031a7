#include "mainwindow/ActionKeys.hpp"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace kelvane::ui {

ActionKeys::ActionKeys(QList<QAction*> actions, QObject* parent) : QObject(parent), actions_(std::move(actions)) {}

void ActionKeys::watch(QWidget* widget) {
  widget->installEventFilter(this);
  for (QWidget* inside : widget->findChildren<QWidget*>()) inside->installEventFilter(this);
}

// A widget that accepts the key's ShortcutOverride keeps the key; one that
// never sees it leaves the key to the shortcuts. A key of the keypad matches
// the action as the shortcuts match it, without the keypad's modifier.
bool ActionKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<const QKeyEvent*>(event);
  const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
  for (const QAction* action : actions_) {
    if (action->isEnabled() && action->shortcuts().contains(pressed)) return true;
  }
  return false;
}

}  // namespace kelvane::ui

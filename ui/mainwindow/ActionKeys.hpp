#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace kelvane::ui {

// Lets the keys of the window's actions past the widgets it watches. A line
// edit or the code window claims some of them for itself before any action
// sees them (Ctrl+E, end of line, for one); here the action wins, so that
// every key does the same wherever the focus is.
class ActionKeys : public QObject {
  Q_OBJECT

 public:
  ActionKeys(QList<QAction*> actions, QObject* parent);

  // Watches `widget` and every widget inside it.
  void watch(QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QAction*> actions_;
};

}  // namespace kelvane::ui

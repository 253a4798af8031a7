#pragma once

#include <QMenu>

#include "numbers/Lengths.hpp"

class QAction;
class QActionGroup;

namespace kelvane::ui {

// View > Units: whether the fields' lengths are in mils or millimetres,
// kept in the settings from one run to the next.
class UnitsMenu : public QMenu {
  Q_OBJECT

 public:
  explicit UnitsMenu(QWidget* parent);

  LengthUnit unit() const;

 signals:
  void unitChosen(kelvane::LengthUnit unit);

 private:
  QAction* addChoice(const QString& text, const char* name, LengthUnit unit);

  QActionGroup* choices_;
  QAction* milAction_;
  QAction* millimetreAction_;
};

}  // namespace kelvane::ui

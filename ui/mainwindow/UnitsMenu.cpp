#include "mainwindow/UnitsMenu.hpp"

#include <QAction>
#include <QActionGroup>

#include "mainwindow/UnitSetting.hpp"

namespace kelvane::ui {

UnitsMenu::UnitsMenu(QWidget* parent) : QMenu(tr("&Units"), parent), choices_(new QActionGroup(this)) {
  setObjectName(QStringLiteral("unitsMenu"));
  milAction_ = addChoice(tr("&Mil (1/1000 Inch)"), "milAction", LengthUnit::Mil);
  millimetreAction_ = addChoice(tr("Milli&metre"), "millimetreAction", LengthUnit::Millimetre);
  (savedUnit() == LengthUnit::Millimetre ? millimetreAction_ : milAction_)->setChecked(true);
}

QAction* UnitsMenu::addChoice(const QString& text, const char* name, LengthUnit unit) {
  QAction* choice = addAction(text);
  choice->setObjectName(QString::fromLatin1(name));
  choice->setCheckable(true);
  choices_->addAction(choice);
  connect(choice, &QAction::triggered, this, [this, unit] {
    saveUnit(unit);
    emit unitChosen(unit);
  });
  return choice;
}

LengthUnit UnitsMenu::unit() const { return millimetreAction_->isChecked() ? LengthUnit::Millimetre : LengthUnit::Mil; }

}  // namespace kelvane::ui

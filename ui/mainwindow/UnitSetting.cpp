#include "mainwindow/UnitSetting.hpp"

#include <QSettings>

namespace kelvane::ui {

namespace {
const QString kKey = QStringLiteral("mainWindow/unit");
// As kelvane-arc's --unit spells them.
const QString kMil = QStringLiteral("mil");
const QString kMillimetre = QStringLiteral("mm");
}  // namespace

LengthUnit savedUnit() {
  return QSettings().value(kKey).toString() == kMillimetre ? LengthUnit::Millimetre : LengthUnit::Mil;
}

void saveUnit(LengthUnit unit) { QSettings().setValue(kKey, unit == LengthUnit::Millimetre ? kMillimetre : kMil); }

}  // namespace kelvane::ui

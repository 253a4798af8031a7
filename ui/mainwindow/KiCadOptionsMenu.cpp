#include "mainwindow/KiCadOptionsMenu.hpp"

#include <QAction>
#include <QSettings>

namespace kelvane::ui {

KiCadOptionsMenu::KiCadOptionsMenu(QWidget* parent) : QMenu(tr("KiCad &Options"), parent) {
  setObjectName(QStringLiteral("kiCadOptionsMenu"));
  kiCadFrameAction_ = addChoice(tr("KiCad's &Frame (Y Grows Down)"), "kiCadFrameAction", QStringLiteral("kicad/frame"));
  arcsAction_ = addChoice(tr("True &Arcs (KiCad 6 and Later)"), "kiCadArcsAction", QStringLiteral("kicad/arcs"));
}

QAction* KiCadOptionsMenu::addChoice(const QString& text, const char* name, const QString& settingsKey) {
  QAction* choice = addAction(text);
  choice->setObjectName(QString::fromLatin1(name));
  choice->setCheckable(true);
  choice->setChecked(QSettings().value(settingsKey, false).toBool());
  connect(choice, &QAction::toggled, this, [settingsKey](bool on) { QSettings().setValue(settingsKey, on); });
  return choice;
}

KiCadOptions KiCadOptionsMenu::options(const QString& net, KiCadPlacement placement) const {
  KiCadOptions chosen;
  chosen.net = net.toStdString();
  chosen.form = arcsAction_->isChecked() ? KiCadForm::Arcs : KiCadForm::Segments;
  chosen.placement = placement;
  chosen.kiCadFrame = kiCadFrameAction_->isChecked();
  return chosen;
}

}  // namespace kelvane::ui

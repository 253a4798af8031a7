#include "wording/PickDescriptions.hpp"

#include <QCoreApplication>

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct PickDescriptions {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::PickDescriptions)
};

}  // namespace

QString pickDescription(const BoardPick& pick) {
  const QString name = QString::fromStdString(pick.name);
  const QString of = QString::fromStdString(pick.of);
  switch (pick.kind) {
    case PickKind::Pad:
      return of.isEmpty() ? PickDescriptions::tr("pad %1").arg(name)
                          : PickDescriptions::tr("pad %1 of %2").arg(name, of);
    case PickKind::Via:
      return PickDescriptions::tr("via");
    case PickKind::Component:
      break;
  }
  return PickDescriptions::tr("%1 (%2)").arg(name, of);
}

}  // namespace kelvane::ui

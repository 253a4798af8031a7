#include "mainwindow/CreateStatus.hpp"

#include <QCoreApplication>
#include <QStringList>

#include "mainwindow/ChordStatement.hpp"
#include "mainwindow/CreateFailure.hpp"
#include "wording/CoilDescriptions.hpp"
#include "wording/WarningSentences.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct CreateStatus {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::CreateStatus)
};

QString joined(QStringList parts) {
  parts.removeAll(QString());
  return parts.join(u' ');
}

}  // namespace

QString createdStatus(const QString& fieldWarning, const Request& request, const MadeShape& made,
                      const std::vector<ArcWarning>& warnings, LengthUnit unit) {
  QStringList parts{fieldWarning};
  for (const ArcWarning& warning : warnings) {
    if (warning.kind != ArcWarningKind::Layer) parts << warningSentence(warning);
  }
  if (made.coil) parts << coilDescription(*made.coil);
  if (std::holds_alternative<CornerShape>(request.shape))
    parts << CreateStatus::tr("The corner's arc, tangent to both legs.");
  if (const std::optional<ArcParameters> arc = ArcOf(request.shape)) parts << chordStatement(*arc, unit);
  return joined(parts);
}

QString cutShortStatus(const QString& fieldWarning, const Request& request) {
  return joined({createFailureCause(request.shape), fieldWarning});
}

}  // namespace kelvane::ui

#include "mainwindow/CreateStatus.hpp"

#include <QCoreApplication>
#include <QStringList>

#include "mainwindow/ChordStatement.hpp"
#include "mainwindow/CreateFailure.hpp"
#include "mainwindow/RingStatement.hpp"
#include "mainwindow/RingStatement.hpp"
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
  if (const auto* coil = std::get_if<CoilParameters>(&request.shape)) parts << coilTurnsStatement(*coil);
  if (made.coil) parts << coilDescription(*made.coil);
  if (std::holds_alternative<CornerShape>(request.shape)) {
    parts << CreateStatus::tr("The corner's arc, tangent to both legs.");
  }
  // A ring speaks of its vias or pads, and of the arc's chords where its
  // tracks are written too.
  const auto* ring = std::get_if<RingShape>(&request.shape);
  if (ring != nullptr) parts << ringStatement(*ring, unit);
  const std::optional<ArcParameters> arc = ArcOf(request.shape);
  if (arc && (ring == nullptr || ring->tracks)) parts << chordStatement(*arc, unit);
  return joined(parts);
}

QString cutShortStatus(const QString& fieldWarning, const Request& request) {
  return joined({createFailureCause(request.shape), fieldWarning});
}

}  // namespace kelvane::ui

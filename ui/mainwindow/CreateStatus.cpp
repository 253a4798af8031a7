#include "mainwindow/CreateStatus.hpp"

#include <QCoreApplication>
#include <QStringList>

#include "fields/LengthText.hpp"
#include "mainwindow/ChordStatement.hpp"
#include "mainwindow/CreateFailure.hpp"
#include "mainwindow/RingStatement.hpp"
#include "operations/MeanderTracks.hpp"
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
  const auto* coil = std::get_if<CoilParameters>(&request.shape);
  if (coil != nullptr && made.coil) parts << coilStatus(*made.coil) << coilTurnsStatement(*coil, *made.coil);
  if (std::holds_alternative<CornerShape>(request.shape)) {
    parts << CreateStatus::tr("The corner's arc, tangent to both legs.");
  }
  if (const auto* bus = std::get_if<BusShape>(&request.shape)) {
    parts << CreateStatus::tr("The bus's %n arcs, about one centre; each track is trimmed as it is added.", nullptr,
                              static_cast<int>(bus->corners.size()));
  }
  if (const auto* meander = std::get_if<MeanderShape>(&request.shape)) {
    const QString length = lengthText(WrittenMeanderLength(meander->pieces, request.output), unit);
    parts << (unit == LengthUnit::Mil ? CreateStatus::tr("The meander, %1 mil long in place of its track.").arg(length)
                                      : CreateStatus::tr("The meander, %1 mm long in place of its track.").arg(length));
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

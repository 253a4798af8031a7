#include "mainwindow/ChordStatement.hpp"

#include "arc/ChordDeviation.hpp"

namespace kelvane::ui {

namespace {
QString milsText(double mils) { return QString::number(mils, 'f', 2); }
}  // namespace

QString chordStatement(const ArcParameters& arc) {
  const std::optional<ChordDeviation> chords = DescribeChords(arc);
  if (!chords) return {};
  QString text = QStringLiteral("Step %1 degrees, chords up to %2 mil off the arc; ")
                     .arg(QString::number(chords->stepDegrees, 'g', 10), milsText(chords->mostMils));
  if (!chords->fewestPoints) return text + QStringLiteral("no number of points keeps within 1 mil.");
  return text + QStringLiteral("%1 points keep within 1 mil (%2 mil).")
                    .arg(*chords->fewestPoints)
                    .arg(milsText(chords->mostMilsAtFewest));
}

}  // namespace kelvane::ui

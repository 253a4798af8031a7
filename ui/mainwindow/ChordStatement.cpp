#include "mainwindow/ChordStatement.hpp"

#include <QCoreApplication>

#include "arc/ChordDeviation.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct ChordStatement {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::ChordStatement)
};

// Hundredths of a mil; a ten-thousandth of a millimetre is about as fine.
QString lengthText(double mils, LengthUnit unit) {
  return unit == LengthUnit::Mil ? QString::number(mils, 'f', 2)
                                 : QString::number(static_cast<double>(LengthIn(unit, mils)), 'f', 4);
}

}  // namespace

QString chordStatement(const ArcParameters& arc, LengthUnit unit) {
  const std::optional<ChordDeviation> chords = DescribeChords(arc);
  if (!chords) return {};
  const bool mils = unit == LengthUnit::Mil;
  const QString step = QString::number(chords->stepDegrees, 'g', 10);
  const QString most = lengthText(chords->mostMils, unit);
  QString text = mils ? ChordStatement::tr("Step %1 degrees, chords up to %2 mil off the arc; ").arg(step, most)
                      : ChordStatement::tr("Step %1 degrees, chords up to %2 mm off the arc; ").arg(step, most);
  if (!chords->fewestPoints) {
    return text + (mils ? ChordStatement::tr("no number of points keeps within 1 mil.")
                        : ChordStatement::tr("no number of points keeps within 0.0254 mm."));
  }
  const int fewest = *chords->fewestPoints;
  const QString atFewest = lengthText(chords->mostMilsAtFewest, unit);
  return text + (mils ? ChordStatement::tr("%n points keep within 1 mil (%1 mil).", nullptr, fewest)
                      : ChordStatement::tr("%n points keep within 0.0254 mm (%1 mm).", nullptr, fewest))
                    .arg(atFewest);
}

}  // namespace kelvane::ui

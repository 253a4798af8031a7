#include "mainwindow/RingStatement.hpp"

#include <QCoreApplication>

#include "fields/LengthText.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct RingStatement {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::RingStatement)
};

// A whole turn's last point is its first, and has one item.
int itemsOf(const ArcParameters& arc) {
  if (arc.points < 0) return 0;
  return EndsWhereItStarts(arc) ? arc.points : arc.points + 1;
}

}  // namespace

QString ringStatement(const RingShape& ring, LengthUnit unit) {
  const int items = itemsOf(ring.arc);
  QString text = ring.vias ? RingStatement::tr("%n vias on the arc's points.", nullptr, items)
                           : RingStatement::tr("%n pads on the arc's points.", nullptr, items);
  const std::optional<Extended> closest = ClosestNeighbours(ring.arc);
  if (!closest) return text;
  const QString apart = lengthText(*closest, unit);
  return text + (unit == LengthUnit::Mil
                     ? RingStatement::tr(" Neighbours stand %1 mil apart at the closest.").arg(apart)
                     : RingStatement::tr(" Neighbours stand %1 mm apart at the closest.").arg(apart));
}

QString coilTurnsStatement(const CoilParameters& coil) {
  return RingStatement::tr("%1 turns on each of %n layers, %2 chords a turn.", nullptr,
                           static_cast<int>(coil.layers.size()))
      .arg(QString::number(static_cast<double>(coil.turns), 'g', 10))
      .arg(coil.pointsPerTurn);
}

}  // namespace kelvane::ui

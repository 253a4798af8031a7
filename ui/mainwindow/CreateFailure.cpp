#include "mainwindow/CreateFailure.hpp"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

namespace kelvane::ui {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("kelvane::ui::CreateFailure", text); }

// The processor forms sine and cosine only below 2^63 radians.
bool turnsIntoAPoint(Extended degrees) { return std::fabs(degrees / 360 * 2 * std::numbers::pi_v<Extended>) < 0x1p63L; }

// A coordinate as the PCB text writes it: rounded into 64 bits.
bool fitsTheFormat(Extended coordinate) {
  const Extended rounded = std::rint(coordinate);
  return rounded >= -0x1p63L && rounded < 0x1p63L;
}

QString beyondTheFormat(const char* field) { return tr("%1 is beyond what the format can hold.").arg(tr(field)); }

QString tooLargeAnAngle(const char* field) { return tr("%1 is too large an angle to work with.").arg(tr(field)); }

}  // namespace

QString createFailureCause(const ArcParameters& arc) {
  if (!turnsIntoAPoint(arc.startAngle)) return tooLargeAnAngle(QT_TR_NOOP("Start Degrees"));
  if (arc.points == 0) return tr("Number of points must be at least 1.");
  if (arc.points < 0) return {};
  if (!fitsTheFormat(arc.centreX)) return beyondTheFormat(QT_TR_NOOP("X Offset"));
  if (!fitsTheFormat(arc.centreY)) return beyondTheFormat(QT_TR_NOOP("Y Offset"));
  if (!fitsTheFormat(arc.radius)) return beyondTheFormat(QT_TR_NOOP("Radius"));
  const Extended reach = std::fabs(arc.radius);
  if (!fitsTheFormat(std::fabs(arc.centreX) + reach)) {
    return tr("X Offset and Radius together reach beyond what the format can hold.");
  }
  if (!fitsTheFormat(std::fabs(arc.centreY) + reach)) {
    return tr("Y Offset and Radius together reach beyond what the format can hold.");
  }
  if (!turnsIntoAPoint(arc.endAngle)) return tooLargeAnAngle(QT_TR_NOOP("End Degrees"));
  return {};
}

}  // namespace kelvane::ui

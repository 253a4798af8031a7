#include "mainwindow/CreateFailure.hpp"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct CreateFailure {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::CreateFailure)
};

// The processor forms sine and cosine only below 2^63 radians.
bool turnsIntoAPoint(Extended degrees) { return std::fabs(degrees / 360 * 2 * std::numbers::pi_v<Extended>) < 0x1p63L; }

// A coordinate as the PCB text writes it: rounded into 64 bits.
bool fitsTheFormat(Extended coordinate) {
  const Extended rounded = std::rint(coordinate);
  return rounded >= -0x1p63L && rounded < 0x1p63L;
}

QString beyondTheFormat(const char* field) {
  return CreateFailure::tr("%1 is beyond what the format can hold.").arg(CreateFailure::tr(field));
}

QString tooLargeAnAngle(const char* field) {
  return CreateFailure::tr("%1 is too large an angle to work with.").arg(CreateFailure::tr(field));
}

}  // namespace

QString createFailureCause(const ArcParameters& arc) {
  if (!turnsIntoAPoint(arc.startAngle))
    return tooLargeAnAngle(QT_TRANSLATE_NOOP("kelvane::ui::CreateFailure", "Start Degrees"));
  if (arc.points == 0) return CreateFailure::tr("Number of points must be at least 1.");
  if (arc.points < 0) return {};
  if (!fitsTheFormat(arc.centreX)) return beyondTheFormat(QT_TRANSLATE_NOOP("kelvane::ui::CreateFailure", "X Offset"));
  if (!fitsTheFormat(arc.centreY)) return beyondTheFormat(QT_TRANSLATE_NOOP("kelvane::ui::CreateFailure", "Y Offset"));
  if (!fitsTheFormat(arc.radius)) return beyondTheFormat(QT_TRANSLATE_NOOP("kelvane::ui::CreateFailure", "Radius"));
  const Extended reach = std::fabs(arc.radius);
  if (!fitsTheFormat(std::fabs(arc.centreX) + reach)) {
    return CreateFailure::tr("X Offset and Radius together reach beyond what the format can hold.");
  }
  if (!fitsTheFormat(std::fabs(arc.centreY) + reach)) {
    return CreateFailure::tr("Y Offset and Radius together reach beyond what the format can hold.");
  }
  if (!turnsIntoAPoint(arc.endAngle))
    return tooLargeAnAngle(QT_TRANSLATE_NOOP("kelvane::ui::CreateFailure", "End Degrees"));
  return {};
}

}  // namespace kelvane::ui

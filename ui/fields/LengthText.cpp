#include "fields/LengthText.hpp"

#include <QCoreApplication>
#include <climits>
#include <cmath>

#include "numbers/FieldConversion.hpp"

namespace kelvane::ui {

namespace {
// Enough digits that a length read back makes the same whole mils.
constexpr int kSignificantDigits = 12;
}  // namespace

QString lengthText(Extended mils, LengthUnit unit) {
  const bool wholeMils = unit == LengthUnit::Mil && mils == std::rint(mils) && std::fabs(mils) < 0x1p63L;
  if (wholeMils) return QString::number(static_cast<qint64>(mils));
  return QString::number(static_cast<double>(LengthIn(unit, mils)), 'g', kSignificantDigits);
}

QString unitSymbol(LengthUnit unit) {
  return unit == LengthUnit::Mil ? QCoreApplication::translate("kelvane::ui::LengthText", "mil")
                                 : QCoreApplication::translate("kelvane::ui::LengthText", "mm");
}

QString convertedLength(const QString& text, FieldKind before, FieldKind after, LengthUnit from, LengthUnit to) {
  if (from == to || !isNumberInFull(text, before)) return text;
  const std::string bytes = fieldTextBytes(text);
  const Extended given = before == FieldKind::Real ? TextToExtended(bytes) : Extended(TextToInt32(bytes));
  const Extended mils = MilsOf(given, from);
  if (after == FieldKind::Integer) {
    const Extended whole = std::rint(mils);
    return whole >= INT32_MIN && whole <= INT32_MAX ? QString::number(static_cast<qint32>(whole)) : text;
  }
  return lengthText(mils, to);
}

}  // namespace kelvane::ui

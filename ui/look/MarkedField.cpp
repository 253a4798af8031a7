#include "look/MarkedField.hpp"

#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kelvane::ui {

namespace {

// On white this is the pink the fields were always marked with,
// (255, 214, 214).
constexpr double kRedShare = 0.16;
constexpr double kShareStep = 0.02;
constexpr double kLeastContrast = 4.5;

double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor towardRed(const QColor& colour, double share) {
  const auto mixed = [share](int channel, int red) { return qRound(channel + (red - channel) * share); };
  return QColor(mixed(colour.red(), 255), mixed(colour.green(), 0), mixed(colour.blue(), 0));
}

}  // namespace

double contrastRatio(const QColor& first, const QColor& second) {
  const double a = relativeLuminance(first);
  const double b = relativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor markedFieldBase(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Base);
  const QColor text = palette.color(QPalette::Text);
  for (double share = kRedShare; share > 0; share -= kShareStep) {
    const QColor marked = towardRed(base, share);
    if (contrastRatio(marked, text) >= kLeastContrast) return marked;
  }
  return base;
}

void markField(QWidget* field, bool doubtful) {
  field->setProperty("fieldWarning", doubtful);
  field->setPalette(QPalette());
  if (!doubtful) return;
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, markedFieldBase(palette));
  field->setPalette(palette);
}

}  // namespace kelvane::ui

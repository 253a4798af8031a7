#include "wording/CoilDescriptions.hpp"

#include <QCoreApplication>

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct CoilDescriptions {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::CoilDescriptions)
};

QString endsSentence(const CoilFigures& figures) {
  const QStringList values{QString::number(figures.start.x),    QString::number(figures.start.y),
                           QString::number(figures.startLayer), QString::number(figures.finish.x),
                           QString::number(figures.finish.y),   QString::number(figures.finishLayer)};
  const QString sentence =
      figures.finishIsOuter
          ? CoilDescriptions::tr("Coil ends: inner at %1 %2 on layer %3; outer at %4 %5 on layer %6.")
          : CoilDescriptions::tr("Coil ends: inner at %1 %2 on layer %3; inner at %4 %5 on layer %6.");
  return sentence.arg(values[0], values[1], values[2], values[3], values[4], values[5]);
}

}  // namespace

QStringList coilDescription(const CoilFigures& figures) {
  const CoilFigureTexts texts = FigureTextsOf(figures);
  QStringList sentences{endsSentence(figures), CoilDescriptions::tr("Coil track length: %1 mils (%2 mm).")
                                                   .arg(QString::fromStdString(texts.trackLengthMils),
                                                        QString::fromStdString(texts.trackLengthMillimetres))};
  if (texts.inductance) {
    sentences << CoilDescriptions::tr(
                     "Coil inductance: about %1, an estimate by the current-sheet expression for a circular planar "
                     "spiral.")
                     .arg(QString::fromStdString(*texts.inductance));
  }
  return sentences;
}

}  // namespace kelvane::ui

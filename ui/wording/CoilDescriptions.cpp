#include "wording/CoilDescriptions.hpp"

#include <QCoreApplication>

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct CoilDescriptions {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::CoilDescriptions)
};

QString shown(const FigureText& text) {
  static const QMap<QString, QString> units{{"uH", QStringLiteral("µH")}, {"ohms", QStringLiteral("Ω")}};
  const QString unit = QString::fromStdString(text.unit);
  return QString::fromStdString(text.number) + QChar(0x00A0) + units.value(unit, unit);
}

QString endText(const CoilEndFigure& end) {
  const QString sentence = end.outer ? CoilDescriptions::tr("outer at %1 %2 on layer %3")
                                     : CoilDescriptions::tr("inner at %1 %2 on layer %3");
  return sentence.arg(end.at.x).arg(end.at.y).arg(end.layer);
}

QString viasSentence(const CoilFigures& figures) {
  QStringList vias;
  for (const CoilViaFigure& via : figures.vias) {
    vias << CoilDescriptions::tr("%1 %2 from layer %3 to %4")
                .arg(via.at.x)
                .arg(via.at.y)
                .arg(via.fromLayer)
                .arg(via.toLayer);
  }
  return CoilDescriptions::tr("Vias: %1.", nullptr, static_cast<int>(figures.vias.size()))
      .arg(vias.join(QStringLiteral("; ")));
}

QStringList inductanceSentences(const CoilFigures& figures, const CoilFigureTexts& texts) {
  QStringList sentences;
  if (texts.inductance) {
    sentences
        << CoilDescriptions::tr("Inductance: %1, worked out from the copper drawn.").arg(shown(*texts.inductance));
  } else {
    sentences << CoilDescriptions::tr("Inductance not worked out for more than %n tracks.", nullptr,
                                      static_cast<int>(kMostInductanceTracks));
  }
  if (texts.target) {
    sentences << CoilDescriptions::tr("Asked for %1: reached with %2 turns a layer.")
                     .arg(shown(*texts.target), QString::fromStdString(texts.turns));
  }
  if (texts.estimate) {
    sentences << (figures.estimate->withinStatedRange
                      ? CoilDescriptions::tr("Current-sheet estimate: %1.")
                      : CoilDescriptions::tr("Current-sheet estimate: %1, outside the range its authors give "
                                             "(spacing over 3 widths)."))
                     .arg(shown(*texts.estimate));
  }
  return sentences;
}

QString endsSentence(const CoilFigures& figures) {
  return CoilDescriptions::tr("Coil ends: %1; %2.").arg(endText(figures.start), endText(figures.finish));
}

QStringList layoutSentences(const CoilFigures& figures, const CoilFigureTexts& texts) {
  QStringList sentences;
  const QString lead = QString::fromStdString(texts.leadAngle);
  if (figures.leadAngle > 0) sentences << CoilDescriptions::tr("The last layer runs %1 degrees on.").arg(lead);
  if (figures.leadAngle < 0) sentences << CoilDescriptions::tr("The last layer stops %1 degrees short.").arg(lead);
  if (!figures.vias.empty()) sentences << viasSentence(figures);
  return sentences;
}

QString lengthSentence(const CoilFigureTexts& texts) {
  return CoilDescriptions::tr("Coil track length: %1 mils (%2 mm), resistance %3.")
      .arg(QString::fromStdString(texts.trackLengthMils), QString::fromStdString(texts.trackLengthMillimetres),
           shown(texts.resistance));
}

}  // namespace

QStringList coilStatus(const CoilFigures& figures) {
  const CoilFigureTexts texts = FigureTextsOf(figures);
  return QStringList{lengthSentence(texts)} << inductanceSentences(figures, texts) << endsSentence(figures)
                                            << layoutSentences(figures, texts);
}

}  // namespace kelvane::ui

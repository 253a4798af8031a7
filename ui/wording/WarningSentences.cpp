#include "wording/WarningSentences.hpp"

#include <QCoreApplication>

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct WarningSentences {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::WarningSentences)
};

// The core's English text, for a kind that carries no values to word it by.
QString asSentence(const std::string& text) {
  const QString sentence = QString::fromStdString(text);
  return sentence.left(1).toUpper() + sentence.mid(1) + '.';
}

QString zeroLength(const ArcWarning& warning) {
  const QString tracks = QString::fromStdString(warning.values.at(0));
  return tracks == QLatin1String("1")
             ? WarningSentences::tr("1 track after the first round to zero length")
             : WarningSentences::tr("%1 tracks after the first round to zero length").arg(tracks);
}

// Neighbouring vias or pads too near, and the most points that keep them
// apart where any count does.
QString ringOverlap(const ArcWarning& warning) {
  const auto value = [&warning](std::size_t i) { return QString::fromStdString(warning.values.at(i)); };
  const QString overlap = value(0) == QLatin1String("vias")
                              ? WarningSentences::tr(
                                    "Neighbouring vias overlap: their centres stand %1 mils apart, less than their "
                                    "diameter of %2 mils")
                                    .arg(value(1), value(2))
                              : WarningSentences::tr(
                                    "Neighbouring pads overlap: their centres stand %1 mils apart, less than their "
                                    "larger size of %2 mils")
                                    .arg(value(1), value(2));
  if (warning.values.size() < 4) return overlap + '.';
  return value(3) == QLatin1String("1")
             ? WarningSentences::tr("%1; 1 point avoids that.").arg(overlap)
             : WarningSentences::tr("%1; %2 points or fewer avoid that.").arg(overlap, value(3));
}

}  // namespace

QString warningSentence(const ArcWarning& warning) {
  const auto value = [&warning](std::size_t i) { return QString::fromStdString(warning.values.at(i)); };
  switch (warning.kind) {
    case ArcWarningKind::Layer:
      return WarningSentences::tr("Layer %1 is no board layer, so the board program drops these tracks.").arg(value(0));
    case ArcWarningKind::Width:
      return WarningSentences::tr("A width of %1 makes tracks of no width.").arg(value(0));
    case ArcWarningKind::WidthInMillimetres:
      return WarningSentences::tr("A width of %1 mm makes tracks of no width.").arg(value(0));
    case ArcWarningKind::WidthRoundsToNothing:
      return WarningSentences::tr("A width of %1 mm rounds to 0 mils, which makes tracks of no width.").arg(value(0));
    case ArcWarningKind::Radius:
      return WarningSentences::tr("A negative radius mirrors the arc through its centre.");
    case ArcWarningKind::ZeroLength:
      return zeroLength(warning) + '.';
    case ArcWarningKind::ZeroLengthAvoidable:
      return WarningSentences::tr("%1; %2 points or fewer avoid that.").arg(zeroLength(warning), value(1));
    case ArcWarningKind::AlreadyOnBoard:
      return WarningSentences::tr("%1 of %2 tracks are already on the board.").arg(value(0), value(1));
    case ArcWarningKind::InnerKiCadLayer:
      return WarningSentences::tr("%1 is an inner layer: KiCad refuses to paste these tracks into a board without it.")
          .arg(value(0));
    case ArcWarningKind::RingOverlap:
      return ringOverlap(warning);
    case ArcWarningKind::BeyondReaders:
      return WarningSentences::tr(
                 "The shape reaches %1 mils from the origin, beyond the %2 mils (2147483647 nm) that readers keeping "
                 "32-bit nanometres, pcb-rnd among them, hold.")
          .arg(value(0), value(1));
  }
  return asSentence(warning.text);
}

}  // namespace kelvane::ui

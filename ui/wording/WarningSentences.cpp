#include "wording/WarningSentences.hpp"

#include <QCoreApplication>

#include "messages/FileNames.hpp"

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

// A count among a warning's values, as tr()'s plural forms take it.
int countAt(const ArcWarning& warning, std::size_t i) { return QString::fromStdString(warning.values.at(i)).toInt(); }

QString zeroLength(const ArcWarning& warning) {
  return WarningSentences::tr("%n tracks after the first round to zero length", nullptr, countAt(warning, 0));
}

// "; 1 point avoids that.", "; 20 points or fewer avoid that."
QString pointsAvoid(const QString& before, const ArcWarning& warning, std::size_t i) {
  return WarningSentences::tr("%1; %n points or fewer avoid that.", nullptr, countAt(warning, i)).arg(before);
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
  return pointsAvoid(overlap, warning, 3);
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
      return pointsAvoid(zeroLength(warning), warning, 1);
    case ArcWarningKind::AlreadyOnBoard:
      return WarningSentences::tr("%n of %1 tracks are already on the board.", nullptr, countAt(warning, 0))
          .arg(value(1));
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
    case ArcWarningKind::NoCopperRound:
      return value(0) == QStringLiteral("pad")
                 ? WarningSentences::tr("A pad of %1 with a drill of %2 keeps no copper round its hole.")
                       .arg(value(1), value(2))
                 : WarningSentences::tr("A via of %1 with a drill of %2 keeps no copper round its hole.")
                       .arg(value(1), value(2));
    case ArcWarningKind::MeanderLengthMissed:
      return WarningSentences::tr("The meander makes its chain %1 mils long as written, not the %2 mils asked.")
          .arg(value(0), value(1));
    case ArcWarningKind::LegsOfNoLength:
      return WarningSentences::tr(
          "%n legs are as long as their arcs' tangent length and trimmed to tracks of no length.", nullptr,
          countAt(warning, 0));
    case ArcWarningKind::TemporaryFileLeft:
      return WarningSentences::tr(
                 "%1 is a temporary file of the board, most likely left by a run that was killed; it may be removed.")
          .arg(shownPath(value(0)));
  }
  return asSentence(warning.text);
}

}  // namespace kelvane::ui

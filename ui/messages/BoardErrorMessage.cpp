#include "messages/BoardErrorMessage.hpp"

#include <QCoreApplication>
#include <QStringList>

#include "messages/FileNames.hpp"

namespace kelvane::ui {

namespace {

// The context of this file's texts in the translations.
struct BoardErrorMessage {
  Q_DECLARE_TR_FUNCTIONS(kelvane::ui::BoardErrorMessage)
};

// The reader's reasons that are whole sentences of their own; the others,
// made of counts and record names, stay as the reader words them.
[[maybe_unused]] constexpr const char* kReaderReasons[] = {
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "lines end in CR only"),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "no opening line \"PCB FILE 4\" or \"PCB FILE 5\""),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "no closing line \"ENDPCB\""),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "after the closing line \"ENDPCB\""),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "not a record"),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "ENDCOMP without its COMP"),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "a record without its data line"),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "a record without its text line"),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "a COMP record cut short"),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "not the numbers of a COMP record"),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "COMP without its ENDCOMP"),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "a NETDEF record cut short"),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "NETDEF without its node list"),
    QT_TRANSLATE_NOOP("kelvane::ui::BoardErrorMessage", "NETDEF without its closing \")\""),
};

QString readerReason(const std::string& reason) {
  return QCoreApplication::translate("kelvane::ui::BoardErrorMessage", reason.c_str());
}

// The refusals of the shapes picked on a board's tracks.
QString pickReasonOf(const BoardError& error, const QStringList& values) {
  switch (error.refusal()) {
    case BoardRefusal::NoTrackNear:
      return BoardErrorMessage::tr("no free track passes within %1 mils of %2; nothing was changed")
          .arg(values[1], values[0]);
    case BoardRefusal::NoCornerNear:
      return BoardErrorMessage::tr("no two tracks turn a corner at %1, the track end nearest %2; nothing was changed")
          .arg(values[1], values[0]);
    case BoardRefusal::TrackNotParallel:
      return BoardErrorMessage::tr("the track %1 on layer %2 is not parallel to the bus's tracks; nothing was changed")
          .arg(values[0], values[1]);
    case BoardRefusal::TrackOnOtherLayer:
      return BoardErrorMessage::tr(
                 "the track %1 on layer %2 turns with the bus, whose tracks are on layer %3; nothing was changed")
          .arg(values[0], values[1], values[2]);
    case BoardRefusal::TrackTooShortForArc:
      return BoardErrorMessage::tr(
                 "the track %1 on layer %2 is %3 mils long, shorter than the tangent length of %4 mils of its arc; "
                 "nothing was changed")
          .arg(values[0], values[1], values[2], values[3]);
    case BoardRefusal::LengthOutOfReach:
      return values[0].toDouble() > values[1].toDouble()
                 ? BoardErrorMessage::tr(
                       "a meander on the track %1 on layer %2 makes its chain at most %3 mils long, short of %4; "
                       "nothing was changed")
                       .arg(values[3], values[4], values[1], values[0])
                 : BoardErrorMessage::tr(
                       "a meander on the track %1 on layer %2 makes its chain at least %3 mils long, beyond %4; "
                       "nothing was changed")
                       .arg(values[3], values[4], values[2], values[0]);
    case BoardRefusal::SpacingNotPastWidth:
      return BoardErrorMessage::tr(
                 "a spacing of %1 mils is not more than the width of %4 mils of the track %2 on layer %3, so the "
                 "copper of the meander's runs would merge; nothing was changed")
          .arg(values[0], values[1], values[2], values[3]);
    case BoardRefusal::AmplitudeBelowBends:
      return BoardErrorMessage::tr(
                 "an amplitude of %1 mils is less than the %4 mils that the half-turn bends of a meander on the track "
                 "%2 on layer %3 need at the least; nothing was changed")
          .arg(values[0], values[1], values[2], values[3]);
    case BoardRefusal::TrackTooShortForMeander:
      return BoardErrorMessage::tr(
                 "the track %1 on layer %2 is %3 mils long, too short for a meander of this spacing, which needs at "
                 "least %4 mils; nothing was changed")
          .arg(values[0], values[1], values[2], values[3]);
    default:
      return QString::fromStdString(error.what());
  }
}

QString reasonOf(const BoardError& error, const QStringList& values) {
  switch (error.refusal()) {
    case BoardRefusal::Unreadable:
      return BoardErrorMessage::tr("line %1: %2").arg(values[0], readerReason(error.values()[1]));
    case BoardRefusal::NotABoardFile:
      return BoardErrorMessage::tr("not a board file");
    case BoardRefusal::LinkMoved:
      return BoardErrorMessage::tr("now leads to %1, not to %2 as when it was read; nothing was changed")
          .arg(shownPath(values[0]), shownPath(values[1]));
    case BoardRefusal::LayerDropped:
      return values[0] == QStringLiteral("pads")
                 ? BoardErrorMessage::tr("pads on layer %1, which the board program drops; nothing was added")
                       .arg(values[1])
                 : BoardErrorMessage::tr("tracks on layer %1, which the board program drops; nothing was added")
                       .arg(values[1]);
    case BoardRefusal::AddedTracksGone:
      return BoardErrorMessage::tr("the %n tracks added are no longer there as they were added; nothing was taken out",
                                   nullptr, values[0].toInt());
    case BoardRefusal::MovedEndsChanged:
      return BoardErrorMessage::tr("the track ends the add moved are no longer as it left them; nothing was taken out");
    case BoardRefusal::NoTrackAlongLeg:
      return BoardErrorMessage::tr("no free track runs from the corner %1 towards %2 on layer %3; nothing was changed")
          .arg(values[0], values[1], values[2]);
    case BoardRefusal::TracksAlongLeg:
      return BoardErrorMessage::tr(
                 "%1 free tracks run from the corner %2 towards %3 on layer %4, and only one can be trimmed; "
                 "nothing was changed")
          .arg(values[0], values[1], values[2], values[3]);
    case BoardRefusal::LegTooShort:
      return BoardErrorMessage::tr(
                 "the track from the corner %1 towards %2 on layer %3 is %4 mils long, shorter than the tangent "
                 "length of %5 mils; nothing was changed")
          .arg(values[0], values[1], values[2], values[3], values[4]);
    case BoardRefusal::RecoveryCopyUnreadable:
      return BoardErrorMessage::tr("its recovery copy %1 does not read as a board (line %2: %3); nothing was changed")
          .arg(shownPath(values[0]), values[1], readerReason(error.values()[2]));
    case BoardRefusal::OnlyTheRecoveryCopyIsWhole:
      return BoardErrorMessage::tr(
                 "does not read as a board (line %2: %3) and its whole text is only in %1: finish the interrupted "
                 "write to put it back; nothing was discarded")
          .arg(shownPath(values[0]), values[1], readerReason(error.values()[2]));
    case BoardRefusal::GoneButRecoveryCopyLeft:
      return BoardErrorMessage::tr(
                 "is not there, but the whole text of the last write to it is in %1: move that back to keep it; "
                 "nothing was changed")
          .arg(shownPath(values[0]));
    default:
      return pickReasonOf(error, values);
  }
}

}  // namespace

QString boardErrorMessage(const BoardError& error) {
  QStringList values;
  for (const std::string& value : error.values()) values << QString::fromStdString(value);
  return BoardErrorMessage::tr("%1: %2").arg(QString::fromLocal8Bit(error.path()), reasonOf(error, values));
}

}  // namespace kelvane::ui

/*
 * Turns the code window's text into track segments, and segments into text for the clipboard.
 * Reading is all or nothing: the first problem is thrown as a std::runtime_error with a translated
 * message, so a caller that gets a result has at least one track.
 */
#include "codewindow/CodeWindowTracks.hpp"

#include <QCoreApplication>
#include <stdexcept>

#include "autotrax/BoardEditing.hpp"
#include "autotrax/PcbReader.hpp"
#include "codewindow/CodeText.hpp"

namespace kelvane::ui {

namespace {

// These are free functions with no QObject class to supply tr(), so the translation context is
// spelled out here.
QString tr(const char* text) { return QCoreApplication::translate("kelvane::ui::CodeWindowTracks", text); }

// toStdString gives UTF-8, so what() has to be read back as UTF-8 for translated messages.
[[noreturn]] void refuse(const QString& why) { throw std::runtime_error(why.toStdString()); }

}  // namespace

std::vector<TrackSegment> codeWindowTracks(const QString& text) {
  const PcbReading reading = ReadPcbText(codeTextBytes(text));
  // Unreadable lines come first; incomplete ones are reported only when there are none. Only the
  // first note of the chosen list reaches the message.
  const std::vector<LineNote>& notes = reading.unreadable.empty() ? reading.incomplete : reading.unreadable;
  if (!notes.empty()) {
    refuse(tr("The code window's text does not read: line %1, %2")
               .arg(notes.front().number)
               .arg(QString::fromStdString(notes.front().reason)));
  }
  // A text can read without a complaint and still hold no track, an outcome the notes above do not
  // cover.
  if (reading.tracks.empty()) refuse(tr("The code window holds no tracks"));
  return reading.tracks;
}

QString trackRecordsForClipboard(const std::vector<TrackSegment>& tracks) {
  return codeTextFromBytes(TrackRecords(tracks, "\r\n"));
}

}  // namespace kelvane::ui

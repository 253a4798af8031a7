#pragma once

// A board and the steps on it that the board window tests share.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

#include "support/UiTestSupport.hpp"

namespace kelvane::ui::testing {

// A resistor's two pads, as Autotrax writes a board: it opens with 1
// component and 2 pads.
extern const QByteArray kResistorBoard;

// The fields of an arc round the DIP-8 U1 of the board pcb-rnd makes
// (TypicalBoard), on Bottom: 4 tracks.
extern const QStringList kArcRoundU1;

// The code window's "FT" records as they go into a board of CR LF line ends.
std::string RecordsForABoard(const Program& program);

// Writes `bytes` as the file at `path` and returns the path; a test stops at
// once where it cannot.
QString WriteFile(const QString& path, const QByteArray& bytes);

// Chooses File > Add to Board…, types `boardPath` into the file dialog and
// gives `answer` to the question; returns the question as AnswerQuestion
// notes it, or nothing when none was asked.
QString AddToBoard(const Program& program, const QString& boardPath, Answer answer);

}  // namespace kelvane::ui::testing

#pragma once

// A step on a board that the board window tests share.

#include <QString>

#include "support/UiTestSupport.hpp"

namespace kelvane::ui::testing {

// Chooses File > Add to Board…, types `boardPath` into the file dialog and
// gives `answer` to the question; returns the question as AnswerQuestion
// notes it, or nothing when none was asked.
QString AddToBoard(const Program& program, const QString& boardPath, Answer answer);

}  // namespace kelvane::ui::testing

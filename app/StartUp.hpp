#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kelvane::ui {
class MainWindow;
}

namespace kelvane::app {

// The exit status of a command line the program does not take.
inline constexpr int kUsageErrorStatus = 2;

// Answers --help and --version on standard output, and a usage error on
// standard error, before the application exists, so that none needs a
// display; the exit status then. Qt's own options are still among the
// arguments here and are passed over.
std::optional<int> answerHelpOrVersion(int argc, const char* const* argv);

// What the command line asks of the start, once the application has taken
// Qt's own options out of it: the board to open, if one is named. An option
// the program does not know, or a second board, is told on standard error,
// and the program is to end with kUsageErrorStatus before any window is
// made.
struct Start {
  std::optional<int> exitStatus;
  std::optional<QString> board;
};
Start readStart(const QStringList& arguments);

// Shows the main window, and the board, if any, in the preview, opened as
// File > Open Board opens it.
void showWindow(ui::MainWindow& window, const std::optional<QString>& board);

}  // namespace kelvane::app

#pragma once

#include <QStringList>
#include <optional>

namespace kelvane::ui {
class MainWindow;
}

namespace kelvane::app {

// The exit status of a command line the program does not take.
inline constexpr int kUsageErrorStatus = 2;

// Answers --help and --version on standard output, before the application
// exists, so that neither needs a display; the exit status then. Qt's own
// options are still among the arguments here and are left alone.
std::optional<int> answerHelpOrVersion(int argc, const char* const* argv);

// Starts the main window once the application has taken Qt's own options
// out of `arguments`: an option the program does not know, or a second
// board, is told on standard error and ends the program with
// kUsageErrorStatus before any window shows. Otherwise the window shows and
// the board named, if any, opens into the preview as File > Open Board
// opens it.
std::optional<int> start(ui::MainWindow& window, const QStringList& arguments);

}  // namespace kelvane::app
